/*
 * Builds the settings card and the two cards that open from it, credits and quality. SubPage gives
 * those two their sky, while HalfButton, NeedsGameServices and AddSignIn make up the settings'
 * rows. Parts that depend on configuration are left out while the card is built, whereas those
 * that depend on game services are built and carry a component that disables them.
 */
#include "framework/ui/cDisableWithoutNativeSocial.h"
#include "framework/ui/cGetVersionForCredits.h"
#include "framework/ui/cNativeServiceSigninButtonTextToggle.h"
#include "platform/Settings.h"
#include "platform/socialnetwork/SocialNetwork.h"
#include "scenes/InterfaceScene.h"
#include "scenes/pages/FriendsSheet.h"
#include "scenes/pages/PageKit.h"
#include "ui/screens/cQualitySettingsScreen.h"
#include "ui/widgets/cFBLikeButton.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;
using enum cPage::ePage;

namespace {

constexpr float ROW_HEIGHT = 80;
// The order is that of the slider's steps, and the count sets its range: three terms give a
// largest value of 2, so the steps are 0, 1 and 2.
constexpr std::array QUALITY_TERMS{"UI/Quality/Low", "UI/Quality/Medium", "UI/Quality/High"};

// A side of -1 or 1 puts the button left or right. With centres at 122 and a width of 224 the pair
// spans -234 to -10 and 10 to 234, a gap of 20.
ButtonWidget HalfButton(const Widget& row, float side, eButton id, const char* term, const char* icon) {
    return row.Button(id, term, At::Centre(side * 122, 0, 224, ROW_HEIGHT), Tone::QUIET).WithIcon(icon);
}

void NeedsGameServices(const Widget& widget) {
    widget.Add<Vantor::UI::cDisableWithoutNativeSocial>().m_DisableWithoutAny = true;
}

void AddSignIn(const Widget& row, float side) {
    const ButtonWidget signIn = HalfButton(row, side, eButton::NATIVE_SERVICE_LOGIN, "UI/Settings/SignOut", "person");
    NeedsGameServices(signIn);
    // The component chooses between the two terms as the player signs in or out. They are
    // translation keys, not words, hence m_UseTranslation.
    auto& label = signIn.Label().Add<Vantor::UI::cNativeServiceSigninButtonTextToggle>();
    label.m_UseTranslation = true;
    label.m_SignInText = "UI/Settings/SignIn";
    label.m_SignOutText = "UI/Settings/SignOut";
    label.m_RefreshDelay = 0.1f;
}

/// A card that opens from the settings. It hides them, as one card upon another is hard to read.
PopupWidget SubPage(const PageKit& kit, cPage::ePage id) {
    const PopupWidget page = kit.Popup(id);
    page.Screen().Background().Sky(SKY);
    return page;
}

void BuildSettings(const PageKit& kit) {
    using enum cTextUpdater::eText;
    const PopupWidget page = kit.Popup(SETTINGS_SCREEN);
    page.Heading("UI/Settings/Title");
    page.Row(ROW_HEIGHT).Toggle(eButton::TOGGLE_MUSIC, "music", "UI/Settings/Music", SETTINGS_MUSIC, At::Fill());
    page.Row(ROW_HEIGHT).Toggle(eButton::TOGGLE_SFX, "sound", "UI/Settings/Sounds", SETTINGS_SFX, At::Fill());

    const Widget options = page.Row(ROW_HEIGHT);
    HalfButton(options, -1, eButton::QUALITY_SETTINGS_ENTER, "UI/Settings/Quality", "screen");
    HalfButton(options, 1, eButton::SHOW_PRIVACY_OPTIONS, "UI/Settings/Privacy", "shield");
    const Widget records = page.Row(ROW_HEIGHT);
    // Set on the row, as both its buttons need the services. The sign-in button below has its own,
    // so that the credits beside it stay.
    NeedsGameServices(records);
    HalfButton(records, -1, eButton::SHOW_LEADERBOARDS, "UI/Settings/Scores", "leaderboard");
    HalfButton(records, 1, eButton::VIEW_ACHIEVEMENTS, "UI/Settings/Awards", "medal");
    const Widget people = page.Row(ROW_HEIGHT);
    AddSignIn(people, -1);
    HalfButton(people, 1, eButton::CREDITS_SCREEN_ENTER, "UI/Settings/Credits", "heart");
    // Without a configured network the row is not made at all, so the card keeps no gap for it.
    // The button has no id; BuildFriendsSheet is given the button itself.
    if (platform::SocialNetwork::IsConfigured())
        BuildFriendsSheet(page.Row(ROW_HEIGHT)
                              .Button(eButton::NOT_SET, "UI/Friends/Title", At::Fill(), Tone::QUIET)
                              .WithIcon("friends"));

    page.Button(eButton::SETTINGS_SCREEN_LEAVE, "UI/Settings/Done").AnswersBackKey();
}

void BuildCredits(const PageKit& kit) {
    const PopupWidget page = SubPage(kit, CREDITS_SCREEN);
    page.Heading("UI/Settings/Credits");
    page.Row(230).Icon("logo", At::Fill());
    page.Body("UI/Credits/Text");
    page.Row(72).Body("UI/Credits/Typeface", At::Fill(), 25).Colored(SLATE);
    page.Row(28).Body("", At::Fill(), 25).Colored(SLATE).Add<Vantor::UI::cGetVersionForCredits>();
    page.Button(eButton::CREDITS_SCREEN_LEAVE, "UI/General/OKButton").AnswersBackKey();
    if (!platform::Settings::Get().m_MakerPageUrl.empty())
        page.Screen()
            .Button(eButton::FB_LIKE_BUTTON, "UI/Credits/Like", At::Bottom(0, 100, 340, ROW_HEIGHT), Tone::SECOND)
            .WithIcon("heart")
            .Add<cFBLikeButton>();
}

void BuildQuality(const PageKit& kit) {
    const PopupWidget page = SubPage(kit, QUALITY_SCREEN);
    page.Heading("UI/Settings/Quality");
    page.Body("UI/Quality/Text");

    const Widget scale = page.Row(170).Plate(At::Fill());
    auto& screen = page.Add<cQualitySettingsScreen>();
    screen.m_Slider = scale.Slider(At::Centre(0, 28, 400, 72), QUALITY_TERMS.size() - 1);
    Object& slider = screen.m_Slider->GetObject();
    slider.SetName("GRAPHICS_QUALITY");
    slider.Add<cSlider>().m_Slider = cSlider::eSlider::GRAPHICS_QUALITY;
    // The exchange hands out the old x and moves it on by 164, so the terms stand at -164, 0 and
    // 164. Start and step suit three terms and must change with their number.
    for (float x = -164; const char* term : QUALITY_TERMS)
        scale.Heading(term, At::Centre(std::exchange(x, x + 164), -42, 130, 36), 30);

    // The new quality is set through this listener, so leaving by the link, or by the back key
    // tied to it, does not set it.
    page.Button(eButton::QUALITY_SETTINGS_LEAVE, "UI/General/OKButton")
        .Control()
        .m_OnClick.Add(&screen, &cQualitySettingsScreen::SetNewQuality);
    page.Link(eButton::QUALITY_SETTINGS_LEAVE_NO_SAVE, "UI/Quality/Cancel").AnswersBackKey();
}

} // namespace

void BuildSettingsPages() {
    const PageKit kit;
    BuildSettings(kit);
    BuildCredits(kit);
    BuildQuality(kit);
}
