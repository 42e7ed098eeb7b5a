/*
 * Checks the displays over a ride: gem and tape flights to their counters, the gate arrow and the
 * stage number. The fixture starts a ride and locks the rider, so positions and pickups come from
 * the tests alone. A pickup is credited in the game data first and shown later, when its picture
 * lands, so the tests compare the counter's text or icons before and after the flight.
 */
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/course/cMountainManager.h"
#include "game/ride/cPlayerController.h"
#include "support/GameTest.h"
#include "ui/cGemsDisplay.h"
#include "ui/cScalableUiObject.h"
#include "ui/cTapesDisplay.h"
#include "ui/effects/cInGameLevelTextHelper.h"
#include "ui/hud/cInGameItemCollect.h"
#include "ui/hud/cUIGateDirectionIcon.h"
#include "ui/hud/cUiGemPickup.h"
#include "ui/hud/cUiTapeCollectingMovement.h"
#include "ui/hud/cUiTapePickup.h"

using namespace engine;

namespace {

/// A ride with the rider held still at (9, 9).
class RideHudTest : public GameTest {
protected:
    RideHudTest() {
        LaunchSeasoned();
        StartRide();
        Game().m_PlayerController->m_bLockUpdate = true;
    }

    static cInGameItemCollect& Collect() { return *Hub()->m_MountainManager->m_InGameCollect; }
    // Reads the number off the display's text rather than the balance, because the delay between
    // the two is what the tests measure.
    static int ShownGems() { return std::stoi(Collect().m_GemPickup->m_GemDisplay->m_Text->GetText()); }
};

TEST_F(RideHudTest, AGemCountsDoubleWhenItArrivesAndWaitsWhileTheGameIsFrozen) {
    const int before = ShownGems();
    Game().m_RunData->GemCollected(1);
    Collect().CollectGem(1);
    Time::SetScale(0);
    // This second passes with the time scale at zero and must not move the gem. Of scaled time,
    // 0.4 seconds is too short for the flight and 0.6 is enough, and the one gem then adds 2.
    RunSeconds(1);
    Time::SetScale(1);
    RunSeconds(0.4f);
    EXPECT_EQ(ShownGems(), before);
    RunSeconds(0.2f);
    EXPECT_EQ(ShownGems(), before + 2);
}

TEST_F(RideHudTest, ATapeIsGivenAtOnceAndShownWhenItReachesItsSlot) {
    const cUiTapePickup& flight = *Collect().m_TapePickup;
    const cTapesDisplay& counter = *flight.m_TapeDisplay;
    // With three tapes held the counter is full: the fourth flies to the last slot again, min(3,
    // 2) = 2, and the count stays at 3.
    for (const int held : {0, 1, 2, 3}) {
        Collect().CollectTape();
        const int slot = std::min(held, 2);
        EXPECT_EQ(cTapesDisplay::GetTapesCollected(), slot + 1);
        EXPECT_EQ(counter.IconActiveCount(), held);

        Vec3 lastSeen{0};
        // Remembers where the tape was on the last frame it was active, since it is hidden on
        // arrival. The icon nearest to that point is the slot it flew to.
        for (; flight.m_MovingTape->IsActive(); RunFrames())
            lastSeen = flight.m_MovingTape->Position();
        const auto nearest = std::ranges::min_element(
            counter.m_Icons, {}, [&](const Ref<Object>& icon) { return glm::distance(icon->Position(), lastSeen); });
        EXPECT_EQ(nearest - counter.m_Icons.begin(), slot);
        EXPECT_EQ(counter.IconActiveCount(), slot + 1);
    }
}

TEST_F(RideHudTest, ACollectingFlightFeedsItsCounterOnce) {
    Object& picture = RectTransform::Create("Gem", Collect().GetObject(), At::Centre(0, 0, 50)).GetObject();
    picture.Add<cScalableUiObject>();
    auto& flight = picture.Add<cUiTapeCollectingMovement>();
    flight.m_MovementCurve = Curve::Linear({{0, 0}, {0.5f, 1}});
    flight.m_TapesDisplay = Collect().m_TapePickup->m_TapeDisplay;
    flight.m_GemDisplay = Collect().m_GemPickup->m_GemDisplay;
    flight.m_GemDisplay->SetDelayedForAnimation(true);

    const int before = ShownGems();
    flight.Collect(3);
    // A second Collect during the flight adds to the same load, so one landing brings 3 + 4 = 7.
    // The picture hides itself at the end, which is what the wait looks for.
    flight.Collect(4);
    ASSERT_TRUE(RunUntil([&] { return !picture.IsActiveSelf(); }));
    EXPECT_EQ(ShownGems(), before + 7);
}

TEST_F(RideHudTest, TheGateArrowPointsAtAFarGateAndFlashesWhenTheRiderHeadsWide) {
    struct Case {
        Point3 toGate;
        float arrow;
        float x;
        bool flashes;
    };
    // The gate's offset from the rider decides all three values. Straight ahead is the diagonal
    // (20, 0, 20), with the arrow at 270 and the icon centred; the other two gates lie 45 degrees
    // to either side, at 315 and 225, and push the icon to opposite edges. Of these, the gate
    // along x alone is expected to flash.
    const Case cases[] = {{{0, 0, 20}, 315, 220, false}, {{20, 0, 0}, 225, -220, true}, {{20, 0, 20}, 270, 0, false}};
    cMountainManager& course = *Hub()->m_MountainManager;
    const cUIGateDirectionIcon& icon = *course.m_UiGateIcon;
    EXPECT_EQ(icon.m_MultiplierText->GetText(), "x2");

    for (const Case& test : cases) {
        // The gate is placed relative to (9, 0, 9), where the rider is held, and the icon then
        // gets half a second to ease into place, hence the wide tolerances below.
        course.m_GateLastSuccessTile = Point3(9, 0, 9) + test.toGate;
        RunSeconds(0.55f);
        EXPECT_NEAR(icon.m_ArrowRectTransform->LocalEuler().z, test.arrow, 2.5f);
        EXPECT_NEAR(icon.m_RectTransform->AnchoredPosition().x, test.x, 12);
        EXPECT_EQ(icon.m_Icon->LocalScale().x > 0.81f, test.flashes);
    }
    // This gate is just (5, 0, 9) away, near enough for the icon to shrink to nothing.
    course.m_GateLastSuccessTile = {14, 0, 18};
    RunSeconds(0.5f);
    EXPECT_EQ(icon.m_Icon->LocalScale().x, 0);
}

TEST_F(RideHudTest, TheNextStagesNumberHasASpriteForEveryDigit) {
    cInGameLevelTextHelper& number = *Object::Find<cInGameLevelTextHelper>(Inactive::INCLUDE);
    // Taken out of its parent, so that an inactive page above it can't keep it from becoming
    // active.
    number.GetObject().SetParent(nullptr);
    const std::pair<int, std::string> cases[] = {
        {8, "<sprite=9>"}, {9, "<sprite=1><sprite=0>"}, {104, "<sprite=1><sprite=0><sprite=5>"}};
    for (const auto& [stage, text] : cases) {
        Game().m_RunData->m_nLevel = stage;
        // The text is written when the object becomes active, so each case switches it off and on.
        // It shows the stage after the current one: 9 gives 10, written as sprite 1 and sprite 0.
        number.GetObject().SetActive(false);
        number.GetObject().SetActive(true);
        EXPECT_EQ(number.m_Text->GetText(), text);
    }
}

} // namespace
