/*
 * Builds the three pages around the blister pack, and a tutorial card, by putting widgets together
 * and storing them in the components that run the pages. A page's component is added first, since
 * AddPack and the other helpers write into its fields. AddPack goes through OfferPack, so one
 * function serves all three screens. Gems given away fly from a source widget to a counter that
 * AddRewardCounter sets up. Texts passed as empty strings are left for the components to fill.
 */
#include "engine/animation/Clips.h"
#include "engine/render/Model.h"
#include "game/progression/cOfferTimeDisplay.h"
#include "scenes/pages/FlyingGems.h"
#include "scenes/pages/RewardPages.h"
#include "scenes/pages/WidgetParts.h"
#include "ui/cGemsDisplay.h"
#include "ui/screens/cGachaPremium.h"
#include "ui/screens/cPremiumTutorialInfoScreen.h"
#include "ui/screens/cTimeLimitedCharacterScreen.h"

using namespace engine;
using namespace Palette;
using enum cPage::ePage;
using eButton = cButton::eButton;

namespace {

constexpr const char* CLIPS = "clips/ui/showcase";
/// Canvas units to one unit of the pack, which is 1.9 high.
constexpr float PACK_SIZE = 262;
// The stage's height above the page's centre. The headline, at 96 + 330 = 426, and the name's
// ribbon, at 96 - 300 = -204, move with it; the description's plate has a fixed place and does
// not.
constexpr float STAGE_Y = 96;

Layout MainButtonPlace(float y = 110) {
    return At::Bottom(0, y, 440, 108);
}

/// One great gem in a wheel of small ones.
Widget AddTreasure(const Widget& stage) {
    constexpr int SMALL_GEMS = 10;
    const Widget treasure = stage.Group("Treasure", At::Centre(0, -10, 1)).Appearing(0.1f);
    const Widget wheel = treasure.Group("Wheel").Spinning(30);
    // Each spoke turns about the wheel's centre and carries its gem 226 out, so the tilt alone
    // spreads the gems: 0, 36, 72 and so on up to 324 degrees. The spokes belong to the wheel, so
    // its spin leaves the great gem still.
    for (int gem = 0; gem < SMALL_GEMS; ++gem)
        wheel.Group("Spoke").Tilted(360.0f * static_cast<float>(gem) / SMALL_GEMS).Icon("gem", At::Centre(0, 226, 84));
    treasure.Icon("gem", At::Centre(0, -8, 300)).Pulsing();
    return treasure;
}

/// Rays, and twinkles over whatever is added to the result.
Widget AddStage(const Widget& page) {
    const Widget stage = page.Group("Stage", At::Centre(0, STAGE_Y, 1));
    const Widget rays = stage.Group("Rays").Appearing(0.35f);
    rays.Sunburst(At::Centre(0, 0, 960), Lit(GOLD, 0.45f).WithAlpha(0.55f));
    rays.Glow(At::Centre(0, 0, 620), Lit(GOLD, 0.7f).WithAlpha(0.6f));
    // Made before the twinkles so that it keeps its place beneath them, although callers fill it
    // later.
    const Widget exhibit = stage.Group("Exhibit");
    AddModel(stage.ModelHolder(At::Fill(), 100), "props/showcase/twinkles");
    return exhibit;
}

/// The pack swings in, and then sways as if it hung on a shop's peg. The rider's name is on a ribbon below it.
void AddPack(const Widget& page, OfferPack& offer) {
    // Two nested objects carry one clip each, so the sway adds to wherever the entrance has
    // brought the pack. On one object the clips could overwrite each other's pose.
    Object& entrance = AddStage(page).ModelHolder(At::Fill(), PACK_SIZE, {7, 180, 0}).AddChild("Entrance");
    WidgetParts::Animate(Widget(entrance), *Clips::Get(CLIPS, "pack_entrance"));
    Object& sway = entrance.AddChild("Sway");
    WidgetParts::Animate(Widget(sway), *Clips::Get(CLIPS, "pack_sway"));

    Object& pack = AddModel(sway, "props/showcase/offer_pack");
    offer.m_BlisterBox = pack.FindChild("pack");
    offer.m_CharacterHolder = pack.FindChild("holder");

    const Widget name = page.Group("Name", At::Centre(0, STAGE_Y - 300, 500, 96)).Appearing(0.5f);
    offer.m_WindowTitle = name.Ribbon("", At::Fill(), TEAL);
}

void AddHeadline(const Widget& page, std::string_view term) {
    page.Outlined(term, At::Centre(0, STAGE_Y + 330, 544, 84), 68).Golden().Appearing(0.15f);
}

// Returns the label, not its plate: a caller that shows or hides the whole description takes the
// label's parent. The plate spans -380 to -268, which leaves 16 units below the name's ribbon,
// whose lower edge is at -252.
LabelWidget AddDescription(const Widget& page, std::string_view term) {
    const Widget plate = page.Plate(At::Centre(0, -324, 560, 112), WHITE, 28);
    return plate.Body(term, At::Fill(20, 8, 20, 8), 32);
}

cGemsDisplay& AddRewardCounter(const PageWidget& page, cUI_3D_Object::eType type, const Widget& source) {
    cGemsDisplay& counter = page.GemCounter();
    counter.m_bDelayedForAnimation = true;
    AddFlyingGems(page, type, counter, source);
    return counter;
}

/// What the offer in a run shows to a player who has not met premium riders yet. Answers the claim's button.
Widget AddFirstOffer(const PageWidget& page, cGachaPremium& offer) {
    const Widget sticker = page.Group("Sticker", At::Centre(206, 270, 184)).Tilted(-12).Pulsing();
    WidgetParts::Raise(sticker, CORAL, Panel::ROUND, 6);
    offer.m_PromoText = sticker.Outlined("", At::Fill(24), 38).Wrapped();

    // It has no button id, so the listeners below decide what a press does. It takes the same
    // place as the purchase button, which is why the two stand in opposite lists, one shown and
    // one hidden for the first offer.
    const ButtonWidget claim =
        page.Button(eButton::NOT_SET, "UI/Premium/ClaimGems", MainButtonPlace(220), Tone::REWARD);
    claim.WithIcon("gem").Named("PREMIUM_OFFER_CLAIM");
    engine::Button& control = claim.Control();
    control.m_OnClick.Add(&offer, &cGachaPremium::OnClaimGems);
    // Turns the button off at the first press, so that a second tap cannot claim again. The
    // capture refers to the button itself, so it still holds after this function returns.
    control.m_OnClick.Add(&control, [&control] { control.SetInteractable(false); });
    offer.m_ShowInTutorialObjects = {sticker, claim};
    return claim;
}

void BuildOfferInRun(const PageKit& kit) {
    const PageWidget page = kit.Overlay(PREMIUM_CHARACTER_OFFER, Transition::POP);
    page.Background().Plate(At::Fill(), Shaded(Shaded(VIOLET)).WithAlpha(0.88f), 0).Get<Panel>().m_bBlocksTouches =
        true;
    auto& offer = page.Content().Add<cGachaPremium>();
    AddPack(page, offer);
    AddHeadline(page, "UI/Premium/Found");

    // The player was tapping to steer a moment ago, so the buttons wait for the pack.
    const ButtonWidget buy = page.PriceButton(eButton::PREMIUM_PURCHASE, "UI/Premium/Buy", MainButtonPlace(220));
    offer.m_PremiumPriceText = buy.Price();
    const ButtonWidget decline =
        page.Button(eButton::PREMIUM_RETURN, "UI/General/NoThanks", At::Bottom(0, 96, 280, 84), Tone::QUIET);
    offer.m_HideInTutorialObjects = {buy.Appearing(0.7f), decline.AnswersBackKey().Appearing(0.8f)};

    // The claim's button, which AddFirstOffer returns, is where the gems set out. The display must
    // be stored before the next line reads its object.
    offer.m_GemDisplay = AddRewardCounter(page, cUI_3D_Object::eType::PREMIUM_GACHA_GEMS, AddFirstOffer(page, offer));
    offer.m_GemCounterTransform = offer.m_GemDisplay->GetObject();
    // The counter stays at nothing for the first half, swells to 1.25 at 0.8 and settles at 1.
    offer.m_GemCounterIntroCurve = Curve::Smooth({{0, 0}, {0.5f, 0}, {0.8f, 1.25f}, {1, 1}});
}

void AddTimeLeft(const PageWidget& page, cTimeLimitedCharacterScreen& screen) {
    const Widget pill = page.Pill(At::Top(0, -58, 400, 56));
    pill.Icon("clock", At::Left(34, 0, 36), GOLD);
    pill.Heading("UI/LimitedTimeCharacter/TimeLeft", At::Left(122, 0, 124, 44), 28).Colored(MIST);
    // The left inset of 192 clears the caption, which ends at 122 + 62 = 184. The time is set from
    // the left so that changing digits do not shift its start.
    const LabelWidget clock = pill.Heading("", At::Fill(192, 0, 16, 0), 32).Colored(WHITE).Aligned(Align::LEFT);
    clock.Add<cOfferTimeDisplay>();
    screen.m_TimeLeft_Text = pill;
    screen.m_Time_Text = clock;
}

void BuildTimedOffer(const PageKit& kit) {
    const PageWidget page = kit.FullPage(PREMIUM_CHARACTER_SCREEN, VIOLET);
    auto& screen = page.Add<cTimeLimitedCharacterScreen>();
    AddPack(page, screen);
    AddHeadline(page, "UI/LimitedTimeCharacter/Title");
    AddTimeLeft(page, screen);

    // It shares its place with the time left, just as the two descriptions share one and the two
    // buttons another. The screen holds both of each pair and has to show one at a time.
    screen.m_SubTitle_BuyCharacters = page.Outlined("UI/LimitedTimeCharacter/OnSale", At::Top(0, -58, 560, 52), 38);
    screen.m_Description_ToyPacks = AddDescription(page, "UI/LimitedTimeCharacter/ToyPacks").GetObject().Parent();
    screen.m_Description_BuyCharacters =
        AddDescription(page, "UI/LimitedTimeCharacter/BuyCharacters").GetObject().Parent();

    screen.m_TutorialButton =
        page.Button(eButton::LIMITED_CHARACTER_POPUP_TRIAL, "UI/LimitedTimeCharacter/Trial", MainButtonPlace())
            .WithIcon("play")
            .Pulsing(0.04f);
    screen.m_RegularButton =
        page.Button(eButton::LIMITED_CHARACTER_POPUP_LEAVE, "UI/General/OKButton", MainButtonPlace()).AnswersBackKey();
}

void BuildInformation(const PageKit& kit) {
    const PageWidget page = kit.FullPage(TUTORIAL_PREMIUM_CHARACTERS_INFO, VIOLET);
    auto& screen = page.Add<cPremiumTutorialInfoScreen>();

    const Widget first = page.Group("Screen1");
    AddPack(first, screen);
    AddHeadline(first, "UI/LimitedTimeCharacter/PremiumCharacterInfo_Title");
    AddDescription(first, "UI/LimitedTimeCharacter/PremiumCharacterInfo_Text");
    first.Button(eButton::PREMIUM_CHARACTER_INFO_LEAVE, "UI/LimitedTimeCharacter/GotIt", MainButtonPlace())
        .AnswersBackKey();
    screen.m_Screen_1 = first;

    const Widget second = page.Group("Screen2").Hidden();
    const Widget treasure = AddTreasure(AddStage(second));
    AddHeadline(second, "UI/LimitedTimeCharacter/PremiumCharacterInfo_Gift");
    screen.m_Page2Body_Text = AddDescription(second, "");
    const ButtonWidget claim =
        second.Button(eButton::PREMIUM_CLAIM_GEMS, "UI/Premium/ClaimGems", MainButtonPlace(), Tone::REWARD);
    // The page's one button, and it gives.
    claim.Control().m_bAnswersEnter = true;
    screen.m_FreeGemsButton = claim.WithIcon("gem").AnswersBackKey().Appearing(0.4f);
    screen.m_Screen_2 = second;
    // The counter goes on the page and not into the second group, so hiding either group leaves it
    // alone. Its gems set out from the treasure.
    screen.m_GemDisplay = AddRewardCounter(page, cUI_3D_Object::eType::TUTORIAL_PREMIUM_CHARACTER_INFO, treasure);
}

} // namespace

void BuildPremiumPages() {
    const PageKit kit;
    BuildOfferInRun(kit);
    BuildTimedOffer(kit);
    BuildInformation(kit);
    kit.TutorialCard(TUTORIAL_MOUNTAIN_PREMIUM, "UI/Tutorial/PremiumPickup", "gem");
}
