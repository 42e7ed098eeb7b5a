/*
 * Sends single sledgers and skiers across a built course and checks when they set off, what they
 * crash into and how they leave. Each test starts with the rider at (9, 15). An obstacle is
 * reserved on a cell, spawned there, and then waits for its trigger or is released at once. A
 * crash puts it on the course's removing list until it returns to its pool, and BooksBalance
 * confirms that no copy is lost or held twice.
 */
#include "game/course/cDynamicObstacle.h"

#include "game/course/CourseTest.h"
#include "game/ride/cPlayerController.h"

using namespace engine;
using enum eDynamicTileType;

namespace {

using ePlayerState = cPlayerController::ePlayerState;

class cDynamicObstacleTest : public CourseTest {
protected:
    void SetUp() override {
        StartPlainCourse();
        Step(STEP_RIGHT, 6);
    }

    /// Waiting on the cell, to slide along +x if it is a sledger and to set off along +z if it is a skier.
    static cDynamicObstacle& Place(eDynamicTileType type, int x, int z) {
        const Point3 cell(x, 0, z);
        Course().m_nGeneratingTileIndex = 0;
        // The reservation must come before SpawnNewTile, which builds what is reserved for the
        // cell and fills the slot read below.
        Course().m_ReservedDynamicTiles.Set(cell, type);
        Course().SpawnNewTile(cell);
        return *Course().m_ActiveDynamicTiles[Course().MountainDictionaryIdFromWorldPosition(cell)].m_DynamicObstacle;
    }

    static cDynamicObstacle& Release(eDynamicTileType type, int x, int z) {
        cDynamicObstacle& obstacle = Place(type, x, z);
        obstacle.Trigger();
        return obstacle;
    }

    bool RunUntilHits(std::size_t count) {
        return RunUntil([=] { return Course().m_RemovingDynamicObstacles.size() == count; }, 5);
    }
};

TEST_F(cDynamicObstacleTest, WaitsUntilTheRiderIsItsTriggerDistanceAway) {
    // The gap that counts is along z: 21 - 16 = 5 after the first step, still too far, and 21 - 17
    // = 4 after the second, which sets the sledger off and uses up its trigger.
    Hub()->m_DifficultyManager->m_CurrentDifficultySetting->m_fSledgerLaneTriggerDistance = 4;
    const cDynamicObstacle& sledger = Place(SLEDGER, 12, 21);
    Step(STEP_RIGHT);
    EXPECT_EQ(sledger.GetObject().Position(), Vec3(12, 0, 21));
    const Object& model = sledger.GetObject().Child(0);
    EXPECT_NEAR(model.Up().y, 1, 1e-4f);
    EXPECT_NEAR(model.Forward().x, 1, 1e-4f) << "it faces the way it will go";

    Step(STEP_RIGHT);
    EXPECT_GT(sledger.GetObject().Position().x, 12);
    EXPECT_TRUE(Course().m_Triggers.empty());
}

TEST_F(cDynamicObstacleTest, ASkierKeepsToItsZigZagAtAnyFrameRateAndLeavesAtTheCoursesEnd) {
    auto& section = *Hub()->m_DifficultyManager->m_CurrentDifficultySetting;
    section.m_nSkierTilesBeforeDirectionChange = 2;
    // Equal least and greatest speeds leave nothing to chance, so one path fits each frame rate.
    // The front corner is at (23, 29) here, which makes x = 24 the first cell off the course.
    section.m_fSkierMinSpeed = section.m_fSkierMaxSpeed = 7;
    const std::vector<Point3> zigZag = {{18, 0, 20}, {18, 0, 21}, {18, 0, 22}, {19, 0, 22}, {20, 0, 22},
                                        {20, 0, 23}, {20, 0, 24}, {21, 0, 24}, {22, 0, 24}, {22, 0, 25},
                                        {22, 0, 26}, {23, 0, 26}, {24, 0, 26}};

    for (const float framesPerSecond : {20.0f, 30.0f, 60.0f, 144.0f}) {
        const cDynamicObstacle& skier = Release(SKIER, 18, 20);
        std::vector<Point3> path{zigZag.front()};
        for (int frame = 0; frame < 2000 && skier.m_OnMountain; ++frame) {
            RunFrames(1, 1 / framesPerSecond);
            if (const Point3 cell(skier.m_CurrentTilePosition); cell != path.back())
                path.push_back(cell);
        }
        EXPECT_EQ(path, zigZag) << framesPerSecond;
        EXPECT_TRUE(BooksBalance());
    }
}

TEST_F(cDynamicObstacleTest, AfterHittingATileItBlinksWhereItIsAndGoesBackToItsPool) {
    // The tree stands two cells along the sledger's lane and is built first, so that there is
    // something to hit.
    Reserve(14, 20, eTileType::TREE_A_01);
    Course().m_nGeneratingTileIndex = 0;
    Course().SpawnNewTile({14, 0, 20});
    const cDynamicObstacle& sledger = Release(SLEDGER, 12, 20);
    ASSERT_TRUE(RunUntilHits(1));
    const Vec3 crashedAt = sledger.GetObject().Position();

    RunSeconds(1.2f);
    EXPECT_TRUE(sledger.m_OnMountain);
    EXPECT_EQ(sledger.GetObject().Position(), crashedAt);
    RunSeconds(0.3f);
    EXPECT_FALSE(sledger.m_OnMountain);
    EXPECT_TRUE(BooksBalance());
}

TEST_F(cDynamicObstacleTest, TwoThatMeetBothCrash) {
    Place(SKIER, 14, 20);
    Release(SLEDGER, 12, 20);
    ASSERT_TRUE(RunUntilHits(2));
    EXPECT_TRUE(BooksBalance());
}

TEST_F(cDynamicObstacleTest, OneInTheHindmostRowCannotSlipIntoTheRowBeingBuilt) {
    // With the rider at (9, 18) the rows run from z = 9 to z = 32. Slots repeat every 24 cells, so
    // the new row z = 33 takes over those of z = 9, and a sledger moving on there would land among
    // the new row's tiles.
    Step(STEP_RIGHT, 3);
    cDynamicObstacle& sledger = Release(SLEDGER, 14, 9);
    Course().GenerateNewRow(STEP_RIGHT);
    sledger.m_CurrentTilePosition.x += 1;

    EXPECT_FALSE(Course().TryMoveDynamicObstacle(sledger));
    EXPECT_FALSE(sledger.m_OnMountain);
    EXPECT_TRUE(BooksBalance());
}

TEST_F(cDynamicObstacleTest, OneThatTheRiderRunsIntoIsPooledOnce) {
    Place(SKIER, 9, 15);
    // The hit must empty the slot as well as remove the skier, or one copy could be pooled twice.
    Course().HitEnemyAtPlayerPosition();
    EXPECT_EQ(Course().GetDynamicTileTypeAtPlayerPosition(), EMPTY);
    Course().ContinueMountain();
    EXPECT_TRUE(BooksBalance());
}

TEST_F(cDynamicObstacleTest, TheRidersHeightDecidesWhoFalls) {
    // Height is measured from the rider's ground level: at 1.1 he clears the sledger, at 0.5 he
    // knocks it over and rides on, and at 0 both fall.
    const struct {
        float height;
        bool sledgerFalls, riderFalls;
    } cases[] = {{1.1f, false, false}, {0.5f, true, false}, {0, true, true}};

    for (const auto& [height, sledgerFalls, riderFalls] : cases) {
        SCOPED_TRACE(height);
        Course().ContinueMountain();
        Rider().m_TargetPlayerPosition.y = Rider().m_fPlayerGroundPosition_Y + height;
        const cDynamicObstacle& sledger = Release(SLEDGER, 8, 15);
        ASSERT_TRUE(RunUntil([&] { return sledger.m_CurrentTilePosition.x == 9; }));
        EXPECT_EQ(!Course().m_RemovingDynamicObstacles.empty(), sledgerFalls);
        EXPECT_EQ(Rider().m_PlayerState == ePlayerState::DEATH, riderFalls);
    }
}

TEST_F(cDynamicObstacleTest, ARiderWhoIsDownIsNotKnockedDownAgain) {
    Rider().SetEnabled(true);
    Crash();
    Release(SLEDGER, 8, 15);
    ASSERT_TRUE(RunUntilHits(1));
    // A second knock would have set DEATH again, though the sledger still crashes against him.
    EXPECT_EQ(Rider().m_PlayerState, ePlayerState::WAITING_AFTER_DEATH);
}

} // namespace
