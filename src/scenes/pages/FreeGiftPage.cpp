/*
 * Builds the page on which a box is tapped open, its prize flies to a counter and the buttons
 * rise. The helpers store what they make in the one cFreeGiftScreen, which is added first and
 * carries the references between them. One animator on the stage moves the box, and another on the
 * page moves the ending. The bursts come last, because they start from the box and read both
 * counters out of the screen.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Clips.h"
#include "engine/render/Model.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/pages/FlyingGems.h"
#include "scenes/pages/RewardPages.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTapesDisplay.h"
#include "ui/screens/cFreeGiftScreen.h"
#include "ui/screens/cGiftAnimationTrigger.h"
#include "ui/widgets/cFreeGiftRewardAnimation.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;
using eRewardType = cFreeGiftRewardAnimation::eRewardType;

namespace {

constexpr const char* CLIPS = "clips/ui/gift";
/// Canvas units to one unit of a burst, whose circle has a radius of 3.25.
constexpr float BURST_UNIT = 68;

// Both animators of the page run on unscaled time, so the gift goes on while the game's time is
// slowed or stopped.
Animator& AddAnimator(const Widget& widget, std::shared_ptr<AnimatorGraph> graph) {
    auto& animator = widget.Add<Animator>();
    animator.m_bUnscaledTime = true;
    animator.SetGraph(std::move(graph));
    return animator;
}

/// The box hops about until it is tapped, shakes harder and harder, and bursts open in a flash of rays.
Widget AddBox(const PageWidget& page, cFreeGiftScreen& screen) {
    const Widget stage = page.Group("Stage", At::Centre(0, 10, 1));
    const Widget rays = stage.Group("Rays");
    rays.Sunburst(At::Centre(0, 0, 820), Lit(GOLD, 0.45f).WithAlpha(0.7f));
    rays.Glow(At::Centre(0, 0, 480), Lit(GOLD, 0.7f).WithAlpha(0.8f));
    stage.Glow(At::Centre(0, -128, 420, 150), INK.WithAlpha(0.3f));
    BuildModel(stage.ModelHolder(At::Centre(0, -120, 1), 200), "props/gift/present");
    // The flash comes last on the stage and so lies over the box. Its group starts at alpha 0,
    // which keeps it out of sight until something raises that.
    const Widget flash = stage.Group("Flash");
    flash.Glow(At::Centre(0, 0, 1100));
    flash.Add<CanvasGroup>().m_Alpha = 0;

    auto graph = std::make_shared<AnimatorGraph>();
    graph->Add("Wrapped", Clips::Get(CLIPS, "wrapped"));
    // This state waits for the trigger "OpenBox", so whatever fires it has to use exactly that
    // name.
    graph->Add("Opening", Clips::Get(CLIPS, "open")).EnteredBy("OpenBox");
    screen.m_Animator = AddAnimator(stage, graph);
    stage.Add<cGiftAnimationTrigger>().m_FreeGiftScreen = screen;
    return stage;
}

void AddButtons(const PageWidget& page, cFreeGiftScreen& screen) {
    const Widget buttons = page.Group("Buttons", At::Bottom(0, 110, 592, 104));
    const ButtonWidget twice =
        buttons.Button(eButton::FREE_GIFT_DOUBLE_REWARD, "UI/FreeGiftScreen/Double", At::Left(172, 0, 336, 104));
    // Offsets run to a button's middle: in the row of 592 this one covers 4 to 340, and the one on
    // the right covers 380 to 588, which leaves a gap of 40.
    screen.m_DoubleButton = twice.WithIcon("video").Pulsing(0.03f);
    const ButtonWidget next =
        buttons.Button(eButton::FREE_GIFT_LEAVE, "UI/FreeGiftScreen/Next", At::Right(-108, 0, 208, 104), Tone::SECOND);
    // Beside "Double" Enter doubles, as that came last; once the gift is doubled Enter leads on.
    next.Control().m_bAnswersEnter = true;
    screen.m_NextButtonRight = next.AnswersBackKey();
    // This second "Next" has the same id as the one on the right, so a press on either means the
    // same. The two differ in place and width, and the screen holds each in its own field. It
    // overlaps the pair above, so it is not meant to show beside them.
    screen.m_NextButtonCentre =
        buttons.Button(eButton::FREE_GIFT_LEAVE, "UI/FreeGiftScreen/Next", At::Centre(0, 0, 400, 104)).AnswersBackKey();
}

/// Once the prize has flown to its counter, its likeness rises from the box together with the buttons.
void AddEnding(const PageWidget& page, cFreeGiftScreen& screen) {
    const Widget gem = page.Group("GemPrize", At::Centre(0, 70, 1)).Hidden();
    Object& stone = TurningGem().Instantiate(gem.Group("Float").Bobbing().ModelHolder(At::Fill(), 230));
    // A quarter of the normal speed: the large gem takes four times as long for a turn as the
    // small ones in flight.
    stone.GetInChildren<ClipPlayer>()->m_fSpeed = 0.25f;
    page.Group("TapePrize", At::Centre(0, 70, 1)).Hidden().Icon("tape", At::Centre(0, 0, 290)).Tilted(8).Bobbing();
    AddButtons(page, screen);

    auto graph = std::make_shared<AnimatorGraph>();
    graph->Add("Waiting", Clips::Get(CLIPS, "waiting"));
    // Each kind of prize has a clip of its own, so the one that is triggered has to match the
    // prize that was won.
    graph->AddTriggered(Clips::Get(CLIPS, "gembuttons"));
    graph->AddTriggered(Clips::Get(CLIPS, "tapebuttons"));
    screen.m_ButtonsAnimator = AddAnimator(page, graph);
}

void BuildTape(Object& object) {
    // The icon is 100 canvas units wide, but a burst counts in units of 68: 100 * 0.018 = 1.8
    // units, or about 122 canvas units at full scale.
    Widget(object).Icon("tape", At::Centre(0, 0, 100)).GetObject().SetLocalScale(Vec3(0.018f));
}

// Sets what both kinds of prize have in common. The caller still has to add the template, the
// counter's display and the targets. Each call makes its own "Wait" group in the box, so the two
// bursts don't share one.
cFreeGiftRewardAnimation& AddBurst(const PageWidget& page, const Widget& box, eRewardType type) {
    auto& burst = page.ModelHolder(At::Centre(0, 0, 1), BURST_UNIT).Add<cFreeGiftRewardAnimation>();
    burst.m_RewardType = type;
    burst.m_StartTransform = box;
    burst.m_WaitTransform = box.Group("Wait", At::Centre(0, 110, 1));
    burst.m_fUnpackDelay = 0.06f;
    burst.m_fWaitTime = 0.7f;
    // A key holds time, value, slope in and slope out. Here the prize leaves with a slope of 3 and
    // slows down, while the homing curve starts from rest and arrives with a slope of 2.
    burst.m_UnpackPositionCurve = {{0, 0, 0, 3}, {1, 1}};
    burst.m_UnpackScaleCurve = {{0, 0, 0, 4}, {0.6f, 1.3f}, {1, 1}};
    burst.m_HomingPositionCurve = {{0, 0}, {1, 1, 2, 0}};
    burst.m_HomingScaleCurve = {{0, 1}, {0.25f, 1.15f}, {1, 0.45f}};
    burst.m_WaitHeightOffsetCurve = {{0, -0.3f, 0, 3}, {0.5f, 0.5f}, {1, -0.3f, -3, 0}};
    return burst;
}

void AddBursts(const PageWidget& page, const Widget& box, cFreeGiftScreen& screen) {
    cFreeGiftRewardAnimation& gems = AddBurst(page, box, eRewardType::GEM);
    gems.m_GemTemplate = {"Prize", [](Object& object) { TurningGem().Instantiate(object).SetLocalScale(Vec3(1.4f)); }};
    gems.m_GemsDisplay = screen.m_GemDisplay;
    // Gems have a single target, the gem on the counter. Tapes get the display's whole list of
    // icons instead.
    gems.m_TargetTransform = {screen.m_GemDisplay->GetObject().FindChild("Gem")};
    screen.m_GemAnimationScr = gems;

    cFreeGiftRewardAnimation& tapes = AddBurst(page, box, eRewardType::TAPE);
    tapes.m_GemTemplate = {"Prize", BuildTape};
    // With room for MAX_TAPES in the pool, the largest possible prize can have an object for each
    // tape.
    tapes.m_GemPoolSize = cTapesDisplay::MAX_TAPES;
    tapes.m_fHomingDelay = 0.2f;
    tapes.m_TapeDisplay = screen.m_TapeDisplay;
    tapes.m_TargetTransform = screen.m_TapeDisplay->m_Icons;
    screen.m_TapeAnimationScr = tapes;
}

} // namespace

void BuildFreeGiftPage() {
    const PageWidget page = PageKit().FullPage(cPage::ePage::FREE_GIFT_SCREEN, VIOLET);
    auto& screen = page.Add<cFreeGiftScreen>();
    const Widget box = AddBox(page, screen);
    page.Ribbon("UI/FreeGiftScreen/Title", At::Top(0, -176, 440, 92));
    const LabelWidget prompt = page.Prompt("UI/FreeGiftScreen/TapToOpen", At::Centre(0, -300, 560, 72), 52);
    screen.m_TapToOpen = prompt;
    // The page has no button while the box waits for a tap, so Enter and space get a key of their own.
    PageKit::KeysOnlyButton(prompt).m_OnClick.Add(&screen, &cFreeGiftScreen::TakeKey);

    const LabelWidget prize = page.Outlined("", At::Centre(0, -310, 580, 110), 92).Golden();
    prize.Appearing();
    screen.m_RewardText = prize;
    AddEnding(page, screen);

    // Both counters must be in the screen before AddBursts runs, as it follows these references
    // straight away. Coming after the box and the buttons, they also lie over them.
    screen.m_TapeDisplay = page.TapeCounter();
    screen.m_GemDisplay = page.GemCounter();
    AddBursts(page, box, screen);
}
