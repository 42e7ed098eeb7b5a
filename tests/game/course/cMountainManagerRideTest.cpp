// Whole stages, ridden by the autopilot.
#include "game/course/CourseTest.h"

#include "drive/Autopilot.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/course/cMountainIntro.h"
#include "game/ride/cPlayerController.h"
#include "game/ride/cPlayerSetup.h"

using namespace engine;

namespace {

using ePlayerState = cPlayerController::ePlayerState;

/// Fast, with three sections and plenty of moving obstacles.
constexpr int HARD_STAGE = 7;
constexpr float LONGEST_STAGE_SECONDS = 300;

class CourseRideTest : public CourseTest {
protected:
    /// Rides until the rider crashes or reaches the super jump, calling `look` after each frame.
    void Ride(float framesPerSecond, const std::function<void()>& look) {
        Autopilot pilot;
        pilot.SetMode("expert");
        const float step = 1 / framesPerSecond;
        for (float time = 0; Rider().m_PlayerState == ePlayerState::PLAYING && !HasFailure(); time += step) {
            // Stops a ride that never ends. The assertion leaves only Ride itself, while a failure
            // inside look ends the loop through HasFailure.
            ASSERT_LT(time, LONGEST_STAGE_SECONDS);
            // The pilot steers before the frame runs, so that the frame acts on its input. After
            // the frame that ends the ride look is called once more, and so may see a state other
            // than PLAYING.
            pilot.BeforeFrame(step);
            RunFrames(1, step);
            look();
        }
    }

    void StartHardStage(std::uint64_t seed) {
        // Level and seed must be set before StartRide, or the stage would begin without them.
        Hub()->m_DifficultyManager->m_nLevelOverride = HARD_STAGE;
        Random::Seed(seed);
        StartRide();
    }

    static bool IsOnACellsCentre() {
        // Height counts too, so a rider in the air is not on a centre. The corner of a drop is
        // left out, as the rider is moved sideways there.
        const Vec3 offset = Rider().GetObject().Position() - Vec3(Course().m_PlayerTilePosition);
        return glm::length(offset - cMountainIntro::LANDING_HEIGHT * UP) < 0.19f &&
               Course().GetTileTypeAtPlayerPosition() != eTileType::STEPDOWN_CORNER;
    }
};

class CourseSoakTest : public CourseRideTest, public testing::WithParamInterface<int> {};

// Rides ten seeded stages at each frame rate. The seeds do not overlap between rates: 20 frames a
// second uses 200 to 209, and 144 uses 1440 to 1449.
TEST_P(CourseSoakTest, EachCellRiddenAddsOneRowAndNoModelIsLost) {
    constexpr int SEEDS = 10;
    int finished = 0;
    for (int seed = 0; seed < SEEDS; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Restart();
        LaunchSeasoned();
        StartHardStage(static_cast<std::uint64_t>(GetParam() * SEEDS + seed));

        // A drop moves the rider one cell sideways, which is the extra row that it asks for.
        const Point3 start = Course().m_PlayerTilePosition;
        // m_StartTilePosition must keep this same offset from each cell checked, so the course
        // stays as far ahead of the rider as it began.
        const Point3 lead = Course().m_EndTilePosition - start;
        Point3 lastChecked;
        Ride(static_cast<float>(GetParam()), [&] {
            const Point3 cell = Course().m_PlayerTilePosition;
            if (cell == lastChecked || !IsOnACellsCentre() || Rider().m_PlayerState != ePlayerState::PLAYING)
                return;
            lastChecked = cell;
            const Point3 ridden = cell - start;
            EXPECT_EQ(Course().m_StartTilePosition - cell, lead);
            // From (9, 9), a rider on (12, 13) has ridden 3 + 4 = 7 cells, so seven rows have
            // joined the m_WalkableSize rows of the start.
            EXPECT_EQ(Course().m_nNumberOfRowsGeneratedThisLevel, Course().m_WalkableSize + ridden.x + ridden.z);
            if ((ridden.x + ridden.z) % 10 == 0) {
                EXPECT_TRUE(BooksBalance());
            }
        });
        finished += Rider().m_PlayerState == ePlayerState::LEVEL_COMPLETE ? 1 : 0;

        // The books must also balance when the course is cleared straight after a crash or a
        // finish, with obstacles possibly still under way.
        Course().ContinueMountain();
        EXPECT_TRUE(BooksBalance());
        Course().ResetMountain();
        EXPECT_TRUE(BooksBalance());
    }
    // Without this, the test could pass on early crashes alone and leave the later sections
    // unchecked.
    EXPECT_GT(finished, 0) << "no ride got as far as the last drop";
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, CourseSoakTest, testing::Values(20, 30, 60, 144),
                         testing::PrintToStringParamName());

TEST_F(CourseRideTest, TheSameSeedGivesTheSameRide) {
    const auto record = [this](std::uint64_t seed) {
        // Goes back to one fixed time, so that a later launch does not see a later clock.
        Clock::Skip(START_OF_TIME - Clock::Now());
        Restart();
        LaunchSeasoned();
        StartHardStage(seed);
        std::vector<Vec3> path;
        Ride(30, [&] { path.push_back(Rider().GetObject().Position()); });
        return path;
    };
    // The first launch also writes the player's files, so it is not one of those compared.
    const std::vector<Vec3> other = record(2);
    const std::vector<Vec3> path = record(1);
    // The positions of all frames must be exactly equal. The other seed must give another path, or
    // equality would prove nothing about the seed.
    EXPECT_TRUE(record(1) == path);
    EXPECT_FALSE(other == path);
}

/// The parameter is the height of a screen 1080 wide.
class CourseViewTest : public CourseRideTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(ScreenHeight, CourseViewTest, testing::Values(1920, 2208, 2340),
                         testing::PrintToStringParamName());

TEST_P(CourseViewTest, KeepsItsWidthAndNoTileAppearsOrVanishesInIt) {
    Screen::Resize(1080, GetParam());
    LaunchSeasoned();
    StartHardStage(1);
    const Camera& camera = *Camera::Main();
    EXPECT_GT(camera.HalfSize().x, 3);
    Ride(60, [&] {
        // A tree shows its tip while its cell is still below the screen.
        constexpr float TREE_HEIGHT = 1.2f;
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const Vec3 eye = camera.ViewportToWorld(Vec3(corner, 0));
            const Vec3 sight = camera.GetObject().Forward();
            // Follows the line of sight down to the plane y = 0, or to y = TREE_HEIGHT at the
            // bottom corners. With eye.y = 10 and sight.y = -0.5 it goes 20 lengths along the
            // sight to reach the ground, and 17.6 to reach the treetops.
            const Vec3 seen = eye - sight * (eye.y - (corner.y == 0 ? TREE_HEIGHT : 0)) / sight.y;
            const Point3 cell(RoundToInt(seen.x), 0, RoundToInt(seen.z));
            if (std::min(cell.x, cell.z) < Course().m_OffPisteSize || Rider().m_PlayerState != ePlayerState::PLAYING)
                continue;
            const auto& slot = Course().m_ActiveMountainTiles[Course().MountainDictionaryIdFromWorldPosition(cell)];
            // A filled slot is not enough: cells 24 apart share one, so the model must also stand
            // on this very cell.
            ASSERT_TRUE(slot.m_Transform && Point3(slot.m_Transform->Position()) == cell)
                << cell.ToString() << " is not built, with the rider at " << Course().m_PlayerTilePosition.ToString();
        }
    });
}

TEST_F(CourseRideTest, TheHelicopterCarriesTheRiderToTheFirstCellAndLeaves) {
    LaunchSeasoned();
    Game().StartState(eState::RUN_STARTING);
    const cMountainIntro& intro = *Course().m_Intro;
    ASSERT_TRUE(RunUntil([&] { return intro.GetState() == cMountainIntro::eState::HOVER; }));
    // While the helicopter hovers, the rider stays exactly on its seat with his own controller
    // off, so nothing else may move him.
    EXPECT_EQ(Rider().GetObject().Position(), intro.m_PlayerHeliSeat->Position());
    EXPECT_FALSE(Rider().IsEnabled());

    ASSERT_TRUE(RunUntil([] { return Rider().IsEnabled(); }));
    EXPECT_EQ(Rider().GetObject().Position(), Vec3(9, Rider().m_fPlayerGroundPosition_Y, 9));
    EXPECT_EQ(Rider().m_PlayerState, ePlayerState::PLAYING);
    EXPECT_TRUE(RunUntil([&] { return !intro.m_Helicopter->IsActive(); }, 2));
}

TEST_F(CourseRideTest, ACardOnTheLandingCellFindsTheRiderStandingOnItsBoard) {
    using enum cMountainManager::eMountainTutorials;
    for (const auto tutorial : {INTRO_POINTS, GATE}) {
        SCOPED_TRACE(static_cast<int>(tutorial));
        Restart();
        LaunchSeasoned();
        Course().m_DebugTutorialOverride = tutorial;
        StartRide();
        // The card stops the game's time, which is how its arrival is noticed.
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
        EXPECT_EQ(Course().m_PlayerTilePosition, Point3(9, 0, 9));
        EXPECT_TRUE(Rider().GetObject().GetInChildren<cPlayerSetup>()->m_Animation->IsPlaying("boarding_idle"));
    }
}

TEST_F(CourseRideTest, TheFirstTutorialShowsItsCardsInOrderAndEndsAtTheFinishLine) {
    // Launch, unlike LaunchSeasoned, begins as a new player, for whom the first tutorial is still
    // due.
    Launch();
    StartRide();
    std::vector<std::pair<ePage, Point3>> cards;
    // A card stays up for many frames while the rider stands still, so it is noted once per cell.
    Ride(60, [&] {
        for (const ePage card : {ePage::TUTORIAL_MOUNTAIN_INTRO, ePage::TUTORIAL_MOUNTAIN_PLAYER_UNLOCK})
            if (IsShown(card) && Time::Scale() == 0 &&
                (cards.empty() || cards.back().second != Course().m_PlayerTilePosition))
                cards.emplace_back(card, Course().m_PlayerTilePosition);
    });
    EXPECT_EQ(cards, (decltype(cards){{ePage::TUTORIAL_MOUNTAIN_INTRO, {9, 0, 13}},
                                      {ePage::TUTORIAL_MOUNTAIN_INTRO, {16, 0, 14}},
                                      {ePage::TUTORIAL_MOUNTAIN_PLAYER_UNLOCK, {17, 0, 18}}}));
    EXPECT_EQ(Rider().m_PlayerState, ePlayerState::LEVEL_COMPLETE);
    // With the first tutorial finished, the next one is due.
    EXPECT_EQ(Course().ShouldPlayTutorial(), cMountainManager::eMountainTutorials::INTRO_POINTS);
}

} // namespace
