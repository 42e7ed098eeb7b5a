/*
 * Adds a goal pop-up to each of two pages that exist already, so those pages have to be built
 * before BuildGoalPopups runs. Both pop-ups get a clip player and a raised card from AddPopupCard,
 * and then hand their picture holder and their empty texts to a component of their own.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Clips.h"
#include "engine/core/EnumName.h"
#include "engine/render/Model.h"
#include "scenes/pages/PageKit.h"
#include "scenes/pages/RewardPages.h"
#include "scenes/pages/WidgetParts.h"
#include "ui/screens/cGoalCalloutPopup.h"
#include "ui/screens/cGoalCalloutPopupTitleScreen.h"

using namespace engine;
using namespace Palette;
using enum cPage::ePage;
using eButton = cButton::eButton;

namespace {

/// A pop-up's object, with the clip that moves its card. Answers the card, which lets touches through.
Widget AddPopupCard(const Widget& popup, std::string_view clip, const Layout& layout) {
    auto& player = popup.Add<ClipPlayer>();
    // The card's clip keeps its pace even when the game's time is slowed or stopped.
    player.m_bUnscaledTime = true;
    player.AddClip(Clips::Get("clips/ui/showcase", clip));
    const Widget card = popup.Group("Card", layout);
    WidgetParts::Raise(card, WHITE, 28, 8);
    return card;
}

/// Small, and low on the screen: it is gone before the rider gets that far.
void BuildRunGoal(const PageWidget& hud) {
    const Widget popup = hud.Group("GoalPopup");
    auto& goal = popup.Add<cGoalCalloutPopup>();
    const Widget card = AddPopupCard(popup, "goal", At::Bottom(0, 236, 480, 100));
    card.Tag("UI/Goals/Next", At::Top(48, 2, 160, 36), GOLD);

    const Widget picture = card.Plate(At::Left(62, 0, 100, 80), FROST, 20);
    goal.m_SnowboardContainer = picture.ModelHolder(At::Fill(), 0.78f);
    // Both descriptions use this one space, so only one of them can show at a time. It begins 124
    // from the left, so the rider's face at -62 lands at 62, the middle of the picture's plate.
    const Layout words = At::Fill(124, 18, 16, 6);
    goal.m_BoardUnlockDescription = card.Heading("", words, 32);
    const LabelWidget riders = card.Heading("", words, 32);
    riders.Icon("rider_face", At::Left(-62, 6, 76));
    goal.m_CharacterUnlockDescirption = riders;
}

void BuildTitleGoal(const PageWidget& title) {
    // The board store's button is all that stays within reach above the shade.
    const Widget shade = title.Shade().Hidden();
    // The shade was added last and covers the button; moving the button to the end puts it on top
    // again. This must come after the shade is made, and the page must have a child with the
    // button's enum name.
    title.GetObject().FindChild(EnumName(eButton::TITLE_SCREEN_BOARD))->SetSiblingIndex(title.GetObject().ChildCount());

    const Widget popup = title.Group("GoalPopup");
    auto& goal = popup.Add<cGoalCalloutPopupTitleScreen>();
    goal.m_Overlay = shade;
    const Widget card = AddPopupCard(popup, "earned", At::Top(0, -300, 576, 270));
    const Widget picture = card.Plate(At::Left(126, -10, 204), Lit(GOLD, 0.25f));
    picture.Sunburst(At::Centre(0, 0, 220));
    goal.m_SnowboardContainer = picture.Group("Float").Bobbing(6).ModelHolder(At::Fill(), 1.6f);
    AddModel(picture.ModelHolder(At::Fill(), 100), "effects/common/sparkle");

    card.Ribbon("UI/Goals/Earned", At::Top(0, 6, 460, 88));
    card.Icon("tick", At::Right(-174, 34, 64), TEAL);
    goal.m_BoardUnlockDescription = card.Body("", At::Right(-174, -52, 300, 96), 34);
}

} // namespace

void BuildGoalPopups() {
    const PageKit kit;
    BuildRunGoal(kit.Existing(GAME_TEXT));
    BuildTitleGoal(kit.Existing(TITLE_SCREEN));
}
