/*
 * Tests the ramp jump from run-up to landing. The fixture's helpers drive it in steps: StartJump
 * sets up a fresh jump, TapAt places the rider and taps, TakeOff goes on to the stunts, and Reach
 * waits for a stage of the jump. Many touches are given in frames of zero length, so that rider,
 * timers and needle stay put while the game reads them. The tests follow the same order as a jump,
 * from rating and swipes to the tutorial cards, the angle meter, the landing, the camera and the
 * glowing runway.
 */
#include "game/ride/cJumpManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumName.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ring.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cInputManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/ride/cAngleMeter.h"
#include "game/ride/cPlayerController.h"
#include "game/ride/cPlayerSetup.h"
#include "game/ride/cRampAnimator.h"
#include "game/ride/cRampGeneration.h"
#include "game/ride/cSuperJumpUiReferences.h"
#include "scenes/DifficultyTuning.h"
#include "support/GameTest.h"
#include "support/Painted.h"
#include "ui/cScalableUiObject.h"
#include "ui/cTapesDisplay.h"
#include "ui/cUIManager.h"
#include "ui/hud/MeterZones.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using JumpStage = cJumpManager::JumpStage;
using eJumpRating = cJumpManager::eJumpRating;
using eSwipeDirection = cJumpManager::eSwipeDirection;

namespace {

class JumpTest : public GameTest {
protected:
    static constexpr Vec2 SOMEWHERE{700, 900};
    /// Cells ahead of the rider that are swept clear for a ride: room to reach the top speed of any stage.
    static constexpr int LANE = 15;
    /// A quarter of a second, long before any stage has reached its top speed.
    static constexpr int ACCELERATING_FRAMES = 15;

    JumpTest() {
        LaunchSeasoned();
        StartRide();
    }

    /// With the ramp's zones ending at a quarter and a half.
    void StartJump() {
        // The last jump is ended and settled first, since the tests start several jumps in a row.
        Jump().Terminate();
        Settle();
        Game().StartState(eState::JUMPING);
        // Set after the jump has begun, so that these are the values in force when the rider
        // reaches the ramp.
        Ramp().m_fLowestZoneEnd = 0.25f;
        Ramp().m_fMiddleZoneEnd = 0.5f;
        // Score() is compared as a total and not as a difference, so it has to start again from
        // nothing with each jump.
        Game().m_LevelData->StartNewLevel();
        Reach(JumpStage::MOVING);
    }

    void Reach(JumpStage step) {
        // A fatal failure leaves just this helper, and the calling test runs on. The stage's name
        // in the message tells which wait failed.
        ASSERT_TRUE(RunUntil([step] { return Jump().m_State == step; })) << EnumName(step);
    }

    /// With time standing still, so that the tap is taken exactly where the rider is.
    void Tap() { Stroke(Vec2(0)); }

    void Stroke(Vec2 stroke) {
        Input::Press(SOMEWHERE);
        Input::Release(SOMEWHERE + stroke);
        RunFrames(3, 0);
    }

    void TapAt(float distance) {
        Jump().m_Snowboarder->SetPosition({-distance, 0, 0});
        // A frame of zero length lets the jump take in the new position before the touch arrives.
        RunFrames(1, 0);
        Tap();
    }

    // A tap at 20 lies in the best zone, so a test that starts here has the BEST rating, 120
    // points before any multiplier, and three tricks to spend.
    void TakeOff() {
        StartJump();
        TapAt(20);
        Reach(JumpStage::STUNTING);
    }

    std::string TrickFor(Vec2 stroke) {
        // With one trick left, a fall to zero shows that the stroke was taken as a trick. Setting
        // it anew on each call lets a test try more strokes than a jump allows, and as no time
        // passes the stunt does not end in between.
        Jump().m_nTotalTricks = 1;
        Stroke(stroke);
        return Jump().m_nTotalTricks == 0 ? std::string(Jump().GetObject().GetInChildren<Animator>()->StateName()) : "";
    }

    static const cRampAnimator::sTrick& TrickNamed(const std::string& name) {
        const auto& tricks = Jump().GetObject().Get<cRampAnimator>()->m_AllTricksArray;
        const auto found =
            std::ranges::find(tricks, name, [](const auto& trick) { return trick.m_AnimationClip->Name(); });
        // For an unknown name the index equals the size, so at() throws where dereferencing the
        // end would be undefined.
        return tricks.at(static_cast<size_t>(found - tricks.begin()));
    }

    /// From how far the rider goes in the first frame of a new jump.
    float RunUpSpeed() {
        Jump().Terminate();
        Settle();
        Game().StartState(eState::JUMPING);
        // The first frame puts the rider at the start, and the second one is measured.
        RunFrames();
        const Vec3 spawn = Jump().m_Snowboarder->Position();
        RunFrames();
        return glm::distance(spawn, Jump().m_Snowboarder->Position()) / STEP;
    }

    struct Ride {
        float topSpeed, acceleration;
    };

    /// From how far the rider goes each frame from a standing start at the top of the stage's course, down a lane
    /// swept clear. The stage holds on for the jump.
    Ride RideOnTheCourse(int stage) {
        StartRide();
        // The stage is chosen before the course is reset, so that the course is built for it.
        Game().m_RunData->m_nLevel = stage;
        cMountainManager& course = *Hub()->m_MountainManager;
        course.ResetMountain();
        course.ContinueMountain();
        course.m_bGatesClosed = true;
        cPlayerController& rider = *Game().m_PlayerController;
        const Vec3 start = rider.GetObject().LocalPosition();
        for (int ahead = 0; ahead < LANE; ++ahead) {
            auto& slot = course.m_ActiveMountainTiles[course.MountainDictionaryIdFromWorldPosition(
                Point3(RoundToInt(start.x), 0, RoundToInt(start.z) + ahead))];
            // The old tile goes back to the pool before a plain ground tile takes over its slot.
            // The slot is a reference, so the assignment changes the course itself.
            course.PushMountainTile(slot);
            slot = course.PopMountainTile(eTileType::GROUND);
        }
        // Going through INITIALISING again gives the standing start that the acceleration is
        // worked out from.
        rider.SetPlayerState(cPlayerController::ePlayerState::INITIALISING);
        rider.SetPlayerState(cPlayerController::ePlayerState::PLAYING);

        Ride ride{0, 0};
        Vec3 last = rider.GetObject().LocalPosition();
        for (int frame = 1; frame < 600 && rider.m_PlayerState == cPlayerController::ePlayerState::PLAYING; ++frame) {
            RunFrames();
            const Vec3 now = rider.GetObject().LocalPosition();
            const float speed = glm::distance(last, now) / STEP;
            last = now;
            // From a standing start, speed over time is the acceleration: 2 units a second after a
            // quarter of a second would make 8.
            if (frame == ACCELERATING_FRAMES)
                ride.acceleration = speed / (ACCELERATING_FRAMES * STEP);
            // The top speed is reached once a frame is no faster than the best so far. The first
            // frames are exempt, since a rider who has not moved yet has speed 0, which is no
            // faster than the initial 0 and would end the ride at once.
            if (frame > ACCELERATING_FRAMES && speed <= ride.topSpeed)
                break;
            ride.topSpeed = std::max(ride.topSpeed, speed);
        }
        // A fall would end the loop early and pass off a lower speed as the top one.
        EXPECT_EQ(rider.m_PlayerState, cPlayerController::ePlayerState::PLAYING) << "the rider fell on the way";
        return ride;
    }

    /// Where the needle is drawn, in the ring's degrees.
    static float NeedleAgainst(const Ring& ring) {
        const Object& needle = *Jump().m_UiReferences->m_NeedleTransform;
        // The needle's up direction is taken into the ring's space. Its fourth component is 0, so
        // positions drop out and rotation remains.
        const Vec2 pointing = glm::inverse(ring.GetObject().WorldMatrix()) * needle.WorldMatrix() * Vec4(UP, 0);
        // With x given first, the angle is 0 straight up and grows clockwise: a needle pointing
        // right, (1, 0), is at 90.
        return glm::degrees(std::atan2(pointing.x, pointing.y));
    }

    static cJumpManager& Jump() { return *Hub()->m_JumpManager; }
    static cRampGeneration& Ramp() { return *Jump().GetRampGeneration(); }
    static cAngleMeter& Meter() { return *Jump().GetObject().Get<cAngleMeter>(); }
    static float Score() { return Game().m_LevelData->m_fScore; }
};

// The zones follow from the position on the five-long ramp. A tap at 16.5 is rated at 16.75, which
// is 1.25 / 5 = 0.25 of the way and so the first BETTER; 16.45 gives 0.24 and is still GOOD. At
// 17.75 the share is 2.5 / 5 = 0.5, the first BEST.
TEST_F(JumpTest, RatesTheTakeOffByWhereTheFirstTapOnTheRampComes) {
    struct Case {
        float distance;
        eJumpRating rating;
        int score;
        int tricks;
    };
    // The ramp runs from 15.5 to 20.5, and is rated a quarter of a tile ahead of the rider.
    const Case cases[] = {
        {15.4f, eJumpRating::FAILED, 0, 0},  {15.6f, eJumpRating::GOOD, 25, 1},   {16.45f, eJumpRating::GOOD, 25, 1},
        {16.5f, eJumpRating::BETTER, 50, 2}, {17.7f, eJumpRating::BETTER, 50, 2}, {17.75f, eJumpRating::BEST, 120, 3},
        {20.95f, eJumpRating::BEST, 120, 3}, {21, eJumpRating::FAILED, 0, 0},
    };
    // A multiplier other than one shows that the rating's points are multiplied: the best take-off
    // gives 360.
    Game().m_RunData->m_nScoreMultiplier = 3;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.distance);
        StartJump();
        TapAt(test.distance);
        // A second tap in the best zone must change nothing, since the first one has settled the
        // rating.
        if (test.rating != eJumpRating::FAILED)
            TapAt(20);
        Reach(test.rating == eJumpRating::FAILED ? JumpStage::JUMP_FAILED : JumpStage::STUNTING);

        EXPECT_EQ(Jump().m_JumpRating, test.rating);
        EXPECT_EQ(Score(), 3 * test.score);
        EXPECT_EQ(Jump().m_nTotalTricks, test.tricks);
        EXPECT_EQ(Jump().m_bBoarderAlive, test.rating != eJumpRating::FAILED);
    }
}

// The stroke's whole length counts, and it takes 200: (150, 150) is about 212 long and is a swipe,
// though neither part reaches 200, while (0, 199) is none. The longer part gives the direction,
// and a tie goes sideways.
TEST_F(JumpTest, TellsSwipesApart) {
    const std::pair<Vec2, eSwipeDirection> cases[] = {
        {{0, 200}, eSwipeDirection::UP},      {{150, -151}, eSwipeDirection::DOWN}, {{-300, 40}, eSwipeDirection::LEFT},
        {{150, 150}, eSwipeDirection::RIGHT}, {{0, 199}, eSwipeDirection::UNSET},
    };
    TakeOff();
    for (const auto& [stroke, direction] : cases) {
        const std::string trick = TrickFor(stroke);
        EXPECT_EQ(trick.empty() ? eSwipeDirection::UNSET : TrickNamed(trick).m_SwipeDirection, direction)
            << stroke.x << ", " << stroke.y;
    }
    // No time passes during the stroke, so the delay cannot run out, and even a long swipe is
    // ignored.
    Jump().SetInputDelay(0.5f);
    EXPECT_EQ(TrickFor({0, 400}), "");
}

TEST_F(JumpTest, ATrickTimesTheStuntAndOnlyTheAllowedOnesCount) {
    TakeOff();
    const std::string trick = TrickFor({0, 400});
    EXPECT_FLOAT_EQ(Jump().m_Timer, TrickNamed(trick).m_AnimationClip->Length() + 0.05f);
    // TrickFor has used up the one trick it allowed, so this swipe adds nothing and the score
    // stays at 145.
    Stroke({0, 400});
    EXPECT_EQ(Score(), 120 + 25);
}

TEST_F(JumpTest, AFingerHeldSinceTheRampIsMeasuredFromWhereItCameDown) {
    for (const auto& [stroke, tricksLeft] : {std::pair(Vec2(0), 1), std::pair(Vec2(0, 300), 0)}) {
        StartJump();
        Input::Press(SOMEWHERE);
        // The finger that is already down counts as the tap as soon as the ramp begins, hence the
        // GOOD rating with its single trick. Letting go where it came down leaves that trick
        // unused, and letting go 300 higher spends it.
        Reach(JumpStage::STUNTING);
        ASSERT_EQ(Jump().m_JumpRating, eJumpRating::GOOD);
        Input::Release(SOMEWHERE + stroke);
        RunFrames(3);
        EXPECT_EQ(Jump().m_nTotalTricks, tricksLeft);
    }
}

TEST_F(JumpTest, ATouchOnAFirstJumpsCardIsTakenByTheJumpAndTheCardTogetherOrByNeither) {
    struct Card {
        ePage page;
        Vec2 stroke;
        /// The frames from the touch-down until the game has read it.
        int frames;
        // Tells whether the jump itself has acted on the touch. The trick card's answer counts
        // down from the three tricks of a best take-off, so it relies on the ramp card's touch
        // having earned one.
        bool (*taken)();
    };
    const Card cards[] = {
        {ePage::TUTORIAL_JUMP_RAMP, Vec2(0), 3, [] { return Jump().m_JumpRating != eJumpRating::FAILED; }},
        {ePage::TUTORIAL_JUMP_TRICK, {0, 400}, 4, [] { return Jump().m_nTotalTricks < 3; }},
        {ePage::TUTORIAL_JUMP_LAND, Vec2(0), 3, [] { return Jump().m_bAnglingAttemptUsed; }},
    };
    // For this long after a card appears a touch may be refused, but then by both the jump and the
    // card.
    constexpr float LOCK = 0.4f;
    for (const int frameRate : {20, 30, 60}) {
        const float step = 1.0f / static_cast<float>(frameRate);
        // Each lead puts the touches on other frames, so that together they touch down at every frame after the card.
        for (int lead = 0; lead < 4; ++lead) {
            // Marks the tutorial as not done, without which the cards would not come up again on
            // the next jump.
            Prefs::SetInt(cGlobalData::PREFS_KEY_JUMP_TUTORIAL_COMPLETE, 0);
            StartJump();
            for (const Card& card : cards) {
                SCOPED_TRACE(EnumName(card.page) + " at " + std::to_string(frameRate) + " fps, lead " +
                             std::to_string(lead));
                const cPage& page = *Hub()->m_UIManager->TryGetPage(card.page);
                for (int frame = 0; frame < 1000 && !page.IsPageActive(); ++frame)
                    RunFrames(1, step);
                ASSERT_TRUE(page.IsPageActive());
                RunFrames(lead, step);

                // Real time from the card's appearance to the touch-down. At 20 frames a second
                // with a lead of 2, the taps come down at 0.1, 0.25 and 0.4 seconds, and one at
                // 0.55 would be too late.
                float since = static_cast<float>(lead) * step;
                for (; !card.taken(); since += static_cast<float>(card.frames) * step) {
                    ASSERT_LT(since, LOCK + static_cast<float>(card.frames) * step) << "the card is never let go";
                    Input::Press(SOMEWHERE);
                    // A swipe needs a movement between press and release, which is why its card is
                    // given one frame more.
                    if (card.stroke != Vec2(0))
                        Input::Move(SOMEWHERE + card.stroke);
                    Input::Release(SOMEWHERE + card.stroke);
                    RunFrames(card.frames, step);
                    const bool cardUp = page.IsPageActive() && !page.IsTransitioningOut();
                    // Exactly one of the two must hold. Both would mean that the jump took a touch
                    // and left the card up, and neither that the card swallowed it.
                    ASSERT_NE(card.taken(), cardUp) << "touched down " << since << " s after the card came";
                    // The card holds the game's time still, and must give it back when it goes.
                    EXPECT_EQ(Time::Scale(), cardUp ? 0 : 1);
                }
            }
        }
    }
}

TEST_F(JumpTest, APremiumRidersOwnTrickReplacesOneDirectionUntilAnotherRiderIsEquipped) {
    const auto& tricks = Jump().GetObject().Get<cRampAnimator>()->m_AllTricksArray;
    const cRampAnimator::sTrick own = *std::ranges::find_if(tricks, &cRampAnimator::sTrick::IsSpecial);
    // Indexed by the trick's swipe direction, so the order has to follow that enum: up, down,
    // left, right.
    const Vec2 strokes[] = {{0, 400}, {0, -400}, {-400, 0}, {400, 0}};
    const Vec2 ownStroke = strokes[static_cast<int>(own.m_SwipeDirection)];
    cCharacterManager& characters = *Hub()->m_CharacterManager;

    // The gift also puts the rider on, as the next jump shows his own trick with no call to equip
    // him.
    characters.GiveCharacterForFree(own.m_StoreItemId, "Test");
    TakeOff();
    EXPECT_EQ(TrickFor(ownStroke), own.m_AnimationClip->Name());
    EXPECT_FALSE(TrickNamed(TrickFor(-ownStroke)).IsSpecial());

    characters.EquipCharacter(characters.m_Characters[0].m_StoreItemID);
    TakeOff();
    EXPECT_FALSE(TrickNamed(TrickFor(ownStroke)).IsSpecial());
}

// A gold share of 0.25 of 45 degrees is 11.25 wide, so the gold runs from 11.25 to 22.5 and both
// edges belong to it. Green includes its top edge at 45 and has no lower limit, as -10 still reads
// green.
TEST_F(JumpTest, TheMeterReadsItsBandsWithTheirEdges) {
    Meter().m_GreenZoneAngle = 45;
    Meter().m_GoldPercent = 0.25f;
    Meter().m_GoldAngleMin = 11.25f;
    const std::pair<float, int> cases[] = {
        {100, cAngleMeter::MISSED},  {45.1f, cAngleMeter::MISSED}, {45, cAngleMeter::GREEN},
        {22.6f, cAngleMeter::GREEN}, {22.5f, cAngleMeter::GOLD},   {11.25f, cAngleMeter::GOLD},
        {11.2f, cAngleMeter::GREEN}, {-10, cAngleMeter::GREEN},
    };
    for (const auto& [angle, reading] : cases) {
        // The full share stands for 90 degrees, hence the division; 100 degrees goes past it and
        // must still read as missed.
        Meter().SetPercent(angle / 90, -1);
        EXPECT_EQ(Meter().Evaluate(), reading) << angle;
    }
}

TEST_F(JumpTest, EachStageRidesJumpsAndDrawsItsMeterAsTunedAndReadsTheGoldWhereItIsDrawn) {
    const std::vector<StageTuning> tuned = TunedStages();
    // Far enough apart that no two of them may draw the same green zone, and one beyond the last, tuned as the last.
    for (const int stage : {1, 4, 7, 12, 15}) {
        SCOPED_TRACE(stage);
        // Stages count from 1 and the table from 0, and a stage beyond the table falls back on its
        // last entry.
        const StageTuning& tuning = tuned.at(std::min<size_t>(stage, tuned.size()) - 1);
        const Ride ride = RideOnTheCourse(stage);
        EXPECT_NEAR(ride.topSpeed, tuning.topSpeed, 0.01f);
        EXPECT_NEAR(ride.acceleration, tuning.acceleration, 0.01f);
        EXPECT_NEAR(RunUpSpeed(), tuning.runUpSpeed, 0.05f);

        TakeOff();
        Reach(JumpStage::ANGLING);
        // Taken before the wait for the meter to be painted, because the needle is already falling
        // during it.
        const float descentStart = Time::Elapsed();
        const MeterZones& zones = *Jump().m_UiReferences->m_MeterZonesRenderer;
        // The meter pops in: its bands are measured once they are painted.
        std::optional<painted::Arc> green, gold;
        ASSERT_TRUE(RunUntil(
            [&] {
                green = painted::ArcOf(*zones.m_Green);
                gold = painted::ArcOf(*zones.m_Gold);
                return green && gold;
            },
            1));
        // The green zone reaches down to the foot of the dial, and its top lies within the stage's play.
        const float greenAngle = 90 - green->from;
        EXPECT_NEAR(green->to, 90, 0.01f);
        EXPECT_NEAR(greenAngle, tuning.greenAngle, GREEN_ANGLE_PLAY + 0.01f);
        EXPECT_NEAR(gold->to - gold->from, greenAngle * tuning.goldShare, 0.05f);
        // The gold lies in the middle of the green: for a green angle of 45 its centre is drawn at
        // 67.5.
        EXPECT_NEAR((gold->from + gold->to) / 2, 90 - greenAngle / 2, 0.05f);

        int framesInGold = 0;
        std::optional<float> descent;
        while (Jump().m_State == JumpStage::ANGLING) {
            const float needle = NeedleAgainst(*zones.m_Gold);
            const bool readsGold = Meter().Evaluate() == cAngleMeter::GOLD;
            // What the meter reads and what the player sees must agree in every frame, edges
            // included.
            EXPECT_EQ(readsGold, needle >= gold->from && needle <= gold->to) << needle;
            EXPECT_EQ(Meter().Evaluate() != cAngleMeter::MISSED, needle >= green->from) << needle;
            // The gold must not come while taps are still locked out, or the player would see it
            // and could not take it.
            EXPECT_FALSE(readsGold && Jump().m_nInputDisabledTimer >= 0);
            framesInGold += readsGold;
            RunFrames(1, 0.05f);
            // Keeps the first moment at which the needle is down, just short of 90 to allow for
            // rounding.
            if (!descent && NeedleAgainst(*zones.m_Gold) >= 89.99f)
                descent = Time::Elapsed() - descentStart;
        }
        EXPECT_GE(framesInGold, 1);
        // The needle is down within a frame of the stage's landing time.
        ASSERT_TRUE(descent);
        // The moment is noticed at the end of a frame of 0.05, so it comes up to that much late.
        // Half a frame is the middle of that span, and 0.03 leaves 0.005 to spare on either side.
        EXPECT_NEAR(*descent, tuning.landingTime + 0.025f, 0.03f);
    }
}

TEST_F(JumpTest, AfterTheTricksTheRiderTurnsToLandAndTheSwipeHintIsPutAway) {
    const Object& hint = Jump().m_UiReferences->m_SwipeImage->GetObject();
    for (const bool tricked : {false, true}) {
        SCOPED_TRACE(tricked);
        TakeOff();
        RunSeconds(0.5f);
        EXPECT_TRUE(painted::Shows(hint));
        if (tricked)
            Stroke({0, 400});

        std::vector<std::string> steps{EnumName(Jump().m_State)};
        // RunUntil gives up after a while, which ends the loop if the jump gets stuck. The
        // comparison then shows how far it came.
        while (Jump().m_State != JumpStage::ANGLING &&
               RunUntil([&] { return EnumName(Jump().m_State) != steps.back(); }))
            steps.push_back(EnumName(Jump().m_State));
        EXPECT_THAT(steps, ElementsAre("STUNTING", "TRANS_TO_ANGLING", "ANGLING"));
        EXPECT_EQ(Jump().GetObject().GetInChildren<Animator>()->StateName(), "Landing");
        EXPECT_FALSE(painted::Shows(hint));
    }
}

TEST_F(JumpTest, TheLandingIsDecidedByTheFirstTapAfterTheLock) {
    struct Case {
        int reading;
        eState outcome;
        int tapes;
    };
    const Case cases[] = {{cAngleMeter::MISSED, eState::LEVEL_JUMPFAILURE, 0},
                          {cAngleMeter::GREEN, eState::LEVEL_COMPLETE, 0},
                          {cAngleMeter::GOLD, eState::LEVEL_COMPLETE, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reading);
        TakeOff();
        Reach(JumpStage::ANGLING);
        // Falls within the lock and must be ignored; if it counted, the reading chosen below would
        // not decide the landing.
        Tap();
        ASSERT_TRUE(RunUntil([&] { return Jump().m_nInputDisabledTimer < 0 && Meter().Evaluate() == test.reading; }));
        Tap();
        RunSeconds(0.2f);
        // A later tap, with the needle somewhere else by now, must not change the outcome.
        Tap();

        ASSERT_TRUE(RunUntil([] { return Game().m_State != eState::PLAYING; }));
        EXPECT_EQ(Game().m_State, test.outcome);
        EXPECT_EQ(cTapesDisplay::GetTapesCollected(), test.tapes);
        EXPECT_EQ(Jump().m_Snowboarder->Position().y, -20);
    }
}

TEST_F(JumpTest, KeepsTheRiderInViewAndGivesTheCameraBackAsItFoundIt) {
    const Camera& camera = *Hub()->m_CameraManager->m_Camera;
    const Vec3 courseView = camera.GetObject().Forward();
    for (const auto& [stage, lands] : {std::pair(1, true), {1, false}, {12, true}, {12, false}}) {
        Game().m_RunData->m_nLevel = stage;
        StartJump();
        // Looked up afresh for each jump, once the rider is in place.
        const Ref<Object> body = Jump().m_Snowboarder->GetInChildren<cPlayerSetup>()->m_BodyBone;
        while (Game().m_State == eState::PLAYING) {
            // On the run-up the tap comes past 19, inside the best zone. After that a landing
            // rider taps once the meter is below 20 degrees, and the others never tap, so that
            // failed landings are followed by the camera too.
            const bool taps = Jump().m_State == JumpStage::MOVING ? Jump().m_DistanceTravelled > 19
                                                                  : lands && Meter().GetAngle() < 20;
            Hub()->m_InputManager->m_bPressed = taps;
            RunFrames();
            const Vec2 offCentre = glm::abs(Vec2(camera.WorldToViewport(body->Position())) - 0.5f);
            // Measured from the middle of the view at 0.5, so the body must stay between 0.14 and
            // 0.86 in both directions.
            ASSERT_LT(std::max(offCentre.x, offCentre.y), 0.36f) << stage << " " << EnumName(Jump().m_State);
        }
        Jump().Terminate();
        EXPECT_LT(glm::distance(camera.GetObject().Forward(), courseView), 1e-4f);
        EXPECT_EQ(camera.m_OrthoSize, Hub()->m_CameraManager->m_OrthoSize);
    }
}

TEST_F(JumpTest, LightsUpOnlyTheRunwayTilesThatAGlowingRiderHasPassed) {
    Hub()->m_CharacterManager->GiveCharacterForFree(cCharacterManager::TRIAL_CHARACTER_ID, "Test");
    StartJump();
    ASSERT_TRUE(RunUntil([] { return Jump().m_DistanceTravelled > 10; }));

    // The green part of a tile's colour on a scale of 0 to 255, or -1 if no tile at that place has
    // a colour of its own.
    const auto glowAt = [](float x) {
        for (const Ref<MeshRenderer>& tile :
             Jump().GetObject().FindChild("Tile Holder")->GetAllInChildren<MeshRenderer>())
            if (tile->GetObject().Position() == Vec3(x, 0, 0) && tile->Overrides().Find(PropertyId("_Top")))
                return RoundToInt(255 * tile->Overrides().GetColor("_Top").g);
        return -1;
    };
    // The rider goes towards negative x and is just past 10, so the tile at -2 lies behind him and
    // is lit, while the one at -14 is still ahead and dark.
    EXPECT_EQ(glowAt(-2), 91);
    EXPECT_EQ(glowAt(-14), 24);
}

} // namespace
