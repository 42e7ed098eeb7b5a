/*
 * Builds the super jump's overlay, the three cards that teach the jump, and the stage's result
 * page. The overlay's helpers share one cSuperJumpUiReferences: each makes its widgets and stores
 * them there for the jump to reach. The cards leave their closing to the jump, while the result
 * page closes on a tap or a key. The pieces of the meter are stacked by the order of the calls, so
 * later ones cover earlier ones.
 */
#include "engine/ui/Ring.h"
#include "game/ride/cSuperJumpUiReferences.h"
#include "scenes/RideScene.h"
#include "scenes/pages/Confetti.h"
#include "scenes/pages/PageKit.h"
#include "ui/effects/IntroTutorialSwitch.h"
#include "ui/effects/cInGameLevelTextHelper.h"
#include "ui/effects/cUiBlink.h"
#include "ui/effects/cUiConfetti.h"
#include "ui/hud/MeterZones.h"

using namespace engine;
using ePage = cPage::ePage;
using eText = cTextUpdater::eText;

namespace {

// The meter is an arc round the rider, so that the eye can stay on both.
constexpr float DIAL_RADIUS = 290;
constexpr float BAND_WIDTH = 64;
constexpr float RIM = 8;
constexpr Color LANDING_GREEN = Color::FromHex(0x14ad5c);

/// A quarter of a ring, `spread` wider at each side than the dial's band.
Ring& AddArc(const Widget& dial, const std::string& name, Color color, float spread) {
    // The negative inset lets the ring grow outwards by `spread`, and twice that is added to the
    // thickness so that it grows inwards as well. The rim is 64 + 2 * 8 = 80 thick and shows 8 on
    // either side of the band.
    auto& arc = dial.Group(name, At::Fill(-spread)).Add<Ring>();
    arc.m_Color = color;
    arc.m_Thickness = BAND_WIDTH + 2 * spread;
    arc.m_To = 90;
    return arc;
}

// From back to front these are the ink rim, the pale band, the foot, green and gold. Only green
// and gold go to MeterZones; the other three stay as they are built here.
MeterZones& AddZones(const Widget& dial) {
    AddArc(dial, "Rim", Palette::INK, RIM).m_bRoundEnds = true;
    AddArc(dial, "Miss", Palette::FROST, 0).m_bRoundEnds = true;
    Ring& foot = AddArc(dial, "Foot", LANDING_GREEN, 0);
    // Just one degree long, from 89 to 90, so what shows is mostly its round cap: it carries the
    // landing's green on over the rounded end of the band.
    foot.m_From = 89;
    foot.m_bRoundEnds = true;

    auto& zones = dial.Add<MeterZones>();
    zones.m_Green = AddArc(dial, "Green", LANDING_GREEN, 0);
    zones.m_Gold = AddArc(dial, "Gold", Palette::GOLD, 0);
    return zones;
}

Widget AddNeedle(const Widget& dial) {
    const Widget needle = dial.Group("Needle");
    // The icon sits away from the middle of its group, and the group is what gets turned, so the
    // needle swings round the dial and doesn't spin in place. Its middle is 64 below the top and
    // its half height 75, so it reaches 11 beyond the edge.
    needle.OutlinedIcon("needle", At::Top(0, -BAND_WIDTH, 150), Palette::CORAL);
    return needle;
}

void AddMeter(const PageWidget& page, cSuperJumpUiReferences& widgets) {
    const Widget dial = page.Group("AngleMeter", At::Centre(-20, -40, 2 * DIAL_RADIUS));
    widgets.m_AngleMeter = dial;
    widgets.m_MeterZonesRenderer = AddZones(dial);
    widgets.m_NeedleTransform = AddNeedle(dial);

    cScalableUiObject& pop = dial.PopIn();
    // The meter stays up once it has popped in, and the time for shrinking counts only when it is
    // told to go.
    pop.m_bDownscaleAfterUpscale = false;
    pop.m_fUpscaleTime = 0.35f;
    pop.m_fDownscaleTime = 0.2f;
    widgets.m_AngleMeterScaling = pop;
}

// Grows, holds and shrinks by itself. With a hold of 0.8 that is 0.25 + 0.8 + 0.2 = 1.25 seconds
// in all.
cScalableUiObject& PopBriefly(const Widget& widget, float holdTime) {
    cScalableUiObject& pop = widget.PopIn();
    pop.m_fUpscaleTime = 0.25f;
    pop.m_fUpToDownscaleDelay = holdTime;
    pop.m_fDownscaleTime = 0.2f;
    return pop;
}

void AddFeedback(const PageWidget& page, cSuperJumpUiReferences& widgets) {
    const Widget cheer = page.Outlined("", At::Top(0, -250, 580, 100), 84).Shows(eText::INGAME_SUPER_JUMP_RATING);
    widgets.m_CheerTextScaler = PopBriefly(cheer.Tilted(3), 0.8f);
    const Widget score =
        page.Outlined("", At::Top(0, -332, 400, 76), 64).Golden().Shows(eText::INGAME_SUPER_JUMP_SCORE);
    widgets.m_ScoreTextScaler = PopBriefly(score, 0.6f);

    const Widget reminder = page.Pill(At::Bottom(0, 170, 580, 76)).Hidden();
    reminder.Outlined("", At::Fill(28, 8, 28, 8), 32).Shows(eText::IN_GAME_SUPER_JUMP_FAIL_REMINDER);
    widgets.m_FailReminder = reminder.Appearing();
}

void AddHints(const PageWidget& page, cSuperJumpUiReferences& widgets) {
    // It has the same place as the reminder for a failed jump. Both start hidden, and they would
    // overlap if they were shown together.
    auto& blink = page.Outlined("UI/InGame/TapToJump", At::Bottom(0, 170, 580, 72), 52).Hidden().Add<cUiBlink>();
    blink.m_fDisplayTime = 0.55f;
    blink.m_fBlinkTime = 0.12f;
    widgets.m_TapToJumpBlink = blink;

    const Widget hint = page.Group("SwipeHint", At::Bottom(0, 210, 200));
    hint.GesturePicture(Gesture::SWIPE_ALL_WAYS, At::Centre(0, 0, 200));
    widgets.m_SwipeArrowTransform = hint.OutlinedIcon("up", At::Top(0, 30, 56)).Hidden();
    cScalableUiObject& pop = PopBriefly(hint, 0);
    // Without the shrinking the hold of 0 passed above has no effect, and the hint stays until it
    // is dismissed.
    pop.m_bDownscaleAfterUpscale = false;
    widgets.m_SwipeImage = pop;
}

void BuildSuperJumpPage(const PageKit& kit) {
    const PageWidget page = kit.Overlay(ePage::SUPER_JUMP);
    auto& widgets = page.Page().GetObject().Add<cSuperJumpUiReferences>();
    widgets.m_Confetti = AddConfetti(page);
    AddMeter(page, widgets);
    AddFeedback(page, widgets);
    AddHints(page, widgets);
}

// The jump closes each card in the frame in which it takes the take-off, the trick or the landing, and a touch that
// it refuses leaves the card up: a card that read touches itself could part from the jump over one.
void BuildTutorialCards(const PageKit& kit) {
    cTapToPlay& ramp = kit.TutorialCard(ePage::TUTORIAL_JUMP_RAMP, "UI/Tutorial/JumpRamp", Gesture::TAP);
    cTapToPlay& trick = kit.TutorialCard(ePage::TUTORIAL_JUMP_TRICK, "UI/Tutorial/JumpTrick", Gesture::SWIPE_ALL_WAYS);
    cTapToPlay& land = kit.TutorialCard(ePage::TUTORIAL_JUMP_LAND, "UI/Tutorial/JumpLand", Gesture::TAP);
    for (cTapToPlay* card : {&ramp, &trick, &land})
        card->m_Trigger = cTapToPlay::eContinueTrigger::NONE;
    // Unlike the other two cards, this one leaves the in-game screen showing while it is up.
    land.m_bHideInGameScreenOnEnable = false;
}

void AddNextStage(const Widget& row) {
    auto& caption = row.Add<IntroTutorialSwitch>();
    // The row has two captions in the same space, one for the tutorial and one for every other
    // time, and the switch gets both.
    caption.m_DuringTutorial = row.Heading("UI/StageResult/LessonDone", At::Fill(), 34);

    const Widget next = row.Group("NextStage");
    caption.m_Otherwise = next;
    auto& number = next.Add<cInGameLevelTextHelper>();
    number.m_LevelImage = next.Icon("flag", At::Centre(-150, 2, 48), Palette::CORAL);
    next.Heading("UI/StageResult/NextStage", At::Centre(-10, 0, 210, 56), 38);
    const LabelWidget digits = next.Heading("", At::Centre(150, 0, 90, 60), 52).Colored(Palette::CORAL);
    // The same label goes in twice, once as the object and once as the text to write.
    number.m_LevelNumberObject = digits;
    number.m_Text = digits;
}

void BuildStageResultPage(const PageKit& kit) {
    const PageWidget page = kit.Overlay(ePage::GAME_STAGE_RESULT, Transition::POP);
    // High on the screen, above the rider's celebration.
    const StackWidget card(page, At::Top(0, -290, 520));
    card.Heading("UI/StageResult/Title");
    // The card stacks its rows in the order of the calls: the score, then the tapes, then the next
    // stage.
    card.Row(104).Outlined("", At::Fill(), 104).Golden().Shows(eText::INGAME_SCORE);
    card.Row(56).TapeCounter(At::Centre(0, 0, 208, 56));
    AddNextStage(card.Row(72).Plate(At::Fill()));

    cTapToPlay& tap = page.TapToContinue();
    tap.m_Trigger = cTapToPlay::eContinueTrigger::TAP;
    // Taps count only after 0.3 seconds, so that a touch left over from the ride doesn't close the
    // result before it is seen.
    tap.m_fInputDelayTime = 0.3f;
    // On the card, where a touch reaches the page: the ride shows through the rest of it.
    PageKit::ContinueOnKeys(card, tap);
}

} // namespace

void BuildJumpPages() {
    const PageKit kit;
    BuildSuperJumpPage(kit);
    BuildTutorialCards(kit);
    BuildStageResultPage(kit);
}
