#include "engine/core/EnumName.h"
#include "scenes/pages/PageKit.h"
#include "scenes/pages/RewardPages.h"

using namespace engine;
using namespace Palette;
using enum cPage::ePage;
using eButton = cButton::eButton;

namespace {

/// Where that button lies on the title.
Layout PlaceOf(eButton id) {
    const RectTransform& button =
        *PageKit().Existing(TITLE_SCREEN).GetObject().FindChild(EnumName(id))->Get<RectTransform>();
    return {button.AnchorMin(), button.AnchorMax(), button.AnchoredPosition(), button.SizeDelta()};
}

/// One line and a picture, above a hand that taps the button.
void AddCard(const PageWidget& page, std::string_view term, std::string_view icon, Color tint, const Layout& button) {
    const Widget card = page.Card(At::Bottom(0, button.position.y + button.size.y / 2 + 196, 576, 200));
    const Widget picture = card.Plate(At::Left(104, 0, 168));
    (tint == WHITE ? picture.Icon(icon, At::Fill(24)) : picture.OutlinedIcon(icon, At::Fill(24), tint)).Pulsing();
    card.Body(term, At::Fill(212, 20, 24, 20), 38).Aligned(Align::LEFT).Text().m_Style.weight = FontWeight::BLACK;

    const Widget target = page.Group("Target", button);
    target.OutlinedIcon("arrow", At::Top(0, 62, 56), GOLD).Tilted(-90).Bobbing(-12, 0.8f);
    target.Finger(At::Centre(-8, -34, 96));
}

/// The title shades itself for this one, all but its own button.
void BuildBoardCard(const PageKit& kit) {
    AddCard(kit.Overlay(TUTORIAL_TITLESCREEN_BOARDSTORE), "UI/Tutorial/BoardStore", "board_pair", WHITE,
            PlaceOf(eButton::TITLE_SCREEN_BOARD));
}

/// The title has no offer yet, so the card brings a button of its own, in the place that the offer's will take.
void BuildPremiumCard(const PageKit& kit) {
    const PageWidget page = kit.Overlay(TUTORIAL_TITLESCREEN_PREMIUM);
    page.Background().Shade();
    const Layout place = PlaceOf(eButton::TITLE_SCREEN_LIMITED_CHARACTER);
    page.Group("Halo", place).Sunburst(At::Centre(0, 0, 420), Lit(GOLD, 0.4f).WithAlpha(0.6f));

    const ButtonWidget offer = page.Button(eButton::TITLE_SCREEN_LIMITED_CHARACTER, "", place, Tone::PREMIUM);
    // The one thing that the card lets the player do.
    offer.Control().m_bAnswersEnter = true;
    offer.Face().OutlinedIcon("question", At::Centre(0, 0, 84), GOLD).Wiggling();
    offer.Face().Tag("UI/Title/Offer", At::Top(0, 8, 112, 34), GOLD);
    AddCard(page, "UI/Tutorial/Premium", "crown", GOLD, place);
}

} // namespace

void BuildTitleTutorialPages() {
    const PageKit kit;
    BuildBoardCard(kit);
    BuildPremiumCard(kit);
}
