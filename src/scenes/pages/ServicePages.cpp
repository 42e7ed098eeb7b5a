/*
 * Builds the cards for consent, free gems, messages, rating and reminders, and the overlay shown
 * while a video loads. Most work through button ids alone; BuildPrivacy and BuildMessage also add
 * a component, and the message's component fills in its title and body. Where a card ties a button
 * to the back key, it is the one that closes or puts off, not the one that agrees.
 */
#include "scenes/ServicesScene.h"

#include "framework/ratings/cRateMeScreenStaticOnBehaviour.h"
#include "platform/Settings.h"
#include "scenes/pages/PageKit.h"
#include "ui/screens/cPrivacyScreen.h"
#include "ui/screens/cVQMessageScreen.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;
using enum cPage::ePage;

namespace {

void BuildPrivacy(const PageKit& kit) {
    const PopupWidget page = kit.Popup(PRIVACY_SCREEN);
    page.Screen().Content().Add<cPrivacyScreen>();
    page.Heading("UI/Privacy/Title");
    page.Picture("shield", TEAL);
    page.Body("UI/Privacy/Question");
    page.Row(70).Body("UI/Privacy/Reassurance", At::Fill(), 26).Colored(SLATE);
    // Saying no is as easy as saying yes.
    // Consent is given on purpose: space, pressed on the way to a ride, gives none.
    page.Button(eButton::ACCEPT_PRIVACY, "UI/Privacy/Accept").Control().m_bAnswersSpace = false;
    // Neither answer is tied to the back key, so that key neither gives consent nor refuses it.
    page.Button(eButton::DENY_PRIVACY, "UI/Privacy/Deny", Tone::SECOND);
    if (!platform::Settings::Get().m_PrivacyPolicyUrl.empty())
        page.Link(eButton::SHOW_PRIVACY_POLICY, "UI/Privacy/ReadPolicy");
}

void BuildVideoLoading(const PageKit& kit) {
    const PageWidget page = kit.Overlay(VIDEO_LOADING);
    page.Background().Shade(0.8f);
    page.Spinner(At::Centre(0, 40, 112));
    page.Outlined("UI/Video/Loading", At::Centre(0, -70, 520, 56), 40);
}

void BuildFreeGems(const PageKit& kit) {
    const PopupWidget page = kit.Popup(FREE_GEMS_SCREEN);
    page.Heading("UI/FreeGemsScreen/Title", GEM);
    // The small gems hang on the picture's parent, not on the large gem, so they keep their own
    // places and motion. They mirror each other at 124 to either side and bob with different
    // timings, 1.6 and 2.4, so they do not move in step.
    const Widget picture(*page.Picture("gem").GetObject().Parent());
    picture.Icon("gem", At::Centre(-124, -26, 76)).Tilted(18).Bobbing(5, 1.6f);
    picture.Icon("gem", At::Centre(124, -26, 76)).Tilted(-18).Bobbing(5, 2.4f);
    page.Body("", 2).Shows(cTextUpdater::eText::FREE_GEMS_DESCRIPTION);
    page.Button(eButton::FREE_GEMS_WATCH_AD, "UI/FreeGemsScreen/Watch").WithIcon("video").Pulsing(0.03f);
    page.Link(eButton::FREE_GEMS_LEAVE, "UI/General/NoThanks").AnswersBackKey();
}

void BuildMessage(const PageKit& kit) {
    const PopupWidget page = kit.Popup(VQ_MESSAGE_SCREEN);
    auto& screen = page.Add<cVQMessageScreen>();
    page.Heading("UI/Message/Ribbon");
    page.Picture("mail", SKY);
    screen.m_Title = page.Row(72).Heading("", At::Fill(), 44).Wrapped();
    screen.m_Body = page.Body("", 6);

    // Both layouts lie in the same row, and the screen has to show one of them. Closing is in both
    // and answers the back key in both, so that key works whichever is shown.
    const Widget buttons = page.Row(104);
    const Widget one = buttons.Group("OneButton");
    one.Button(eButton::VQ_MESSAGE_CLOSE, "UI/General/OKButton", At::Centre(0, 0, 400, 104)).AnswersBackKey();
    const Widget two = buttons.Group("TwoButtons");
    two.Button(eButton::VQ_MESSAGE_CLOSE, "UI/General/Close", At::Left(86, 0, 172, 104), Tone::QUIET).AnswersBackKey();
    two.Button(eButton::VQ_MESSAGE_OK, "UI/Message/Follow", At::Right(-140, 0, 280, 104));
    screen.m_OneButtonLayout = one;
    screen.m_TwoButtonLayout = two;
}

void AddStars(const Widget& row) {
    row.Sunburst(At::Centre(0, 0, 270), GOLD.WithAlpha(0.5f));
    // The stars are added from the outside in, so the middle one comes last and lies over its
    // neighbours. They still appear from left to right, as the delay follows the place: 0.19 for
    // -2, 0.35 for 0 and 0.51 for 2.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f}) {
        const float distance = std::abs(place);
        // The squared term bends the row into an arch. At -2 a star stands at x -192 and y 10 - 32
        // = -22, is 116 - 36 = 80 wide and tilts by 20; the middle one is at y 10, 116 wide and
        // upright.
        row.Group("Star", At::Centre(place * 96, 10 - place * place * 8, 116 - distance * 18))
            .Appearing(0.35f + place * 0.08f)
            .Icon("star", At::Fill())
            .Tilted(place * -10);
    }
}

void BuildRateMe(const PageKit& kit) {
    const PopupWidget page = kit.Popup(RATE_ME_SCREEN, cRateMeScreenStaticOnBehaviour());
    page.Heading("UI/RateMe/Title");
    AddStars(page.Row(180));
    page.Body("UI/RateMe/Question");
    // Rating leaves the game for the store, so space, pressed to move on, must not choose it.
    page.Button(eButton::RATE_ME_SCREEN_OK, "UI/RateMe/Rate").WithIcon("heart").Control().m_bAnswersSpace = false;
    page.Link(eButton::RATE_ME_SCREEN_LATER, "UI/General/Later").AnswersBackKey();
}

void BuildAllowNotifications(const PageKit& kit) {
    const PopupWidget page = kit.Popup(ALLOW_NOTIFICATIONS_SCREEN);
    page.Heading("UI/Reminders/Title");
    page.Picture("gift").OutlinedIcon("bell", At::TopRight(2, -10, 68), GOLD).Wiggling();
    page.Body("UI/Reminders/Question");
    // A permission is given only by a choice, as consent is, and never by space pressed to move on.
    page.Button(eButton::ALLOW_NOTIFICATIONS_OK, "UI/Reminders/Allow").Control().m_bAnswersSpace = false;
    page.Link(eButton::ALLOW_NOTIFICATIONS_LATER, "UI/General/Later").AnswersBackKey();
}

} // namespace

void BuildServicePages() {
    const PageKit kit;
    BuildPrivacy(kit);
    BuildVideoLoading(kit);
    BuildFreeGems(kit);
    BuildMessage(kit);
    BuildRateMe(kit);
    BuildAllowNotifications(kit);
}
