/*
 * Checks what the course plans ahead of its rows, and how gates and pickups behave once the rider
 * reaches them. Some tests call the placers directly at a far cell and draw the reservation map as
 * text, so that one picture can serve both directions of building. Others reserve something
 * nearer, step the rider along and read the built tiles, the score multiplier and the place of the
 * next gate. A step deals with the tile under the rider before it moves him, so some rides go one
 * cell further than the thing they test.
 */
#include "game/course/CourseTest.h"

#include "engine/core/Prefs.h"
#include "engine/text/WorldText.h"
#include "game/flow/cGlobalData.h"

using namespace engine;
using enum eTileType;

namespace {

using Picture = std::vector<std::string>;

/// Far ahead of any row.
constexpr Point3 SITE(100, 0, 100);

class CourseReservationsTest : public CourseTest {
protected:
    void SetUp() override { StartPlainCourse(); }

    // Starts from an empty reservation map, so a test must call Reserve after this, not before.
    static void Face(bool right, int indexInRow = 0) {
        Course().m_ReservedMountainTiles.Clear();
        Course().m_bGeneratingTowardsRight = right;
        Course().m_nGeneratingTileIndex = indexInRow;
    }

    /// The reservations from one cell before `SITE`, across the page, and forward down it.
    static Picture Draw(int width, int height) {
        Picture picture;
        for (int forward = 0; forward < height; ++forward) {
            std::string& line = picture.emplace_back();
            for (int across = -1; across < width - 1; ++across)
                line += Symbol(Course().m_bGeneratingTowardsRight ? Point3(across, 0, forward)
                                                                  : Point3(forward, 0, across));
        }
        return picture;
    }

    // Reserves a gate and fails the test if there is no room. For a gate on the right at (12, 25),
    // the arch is built at (12, 26) and the far post at (9, 26), with (10, 26) and (11, 26)
    // between them to ride through.
    static void PlaceGate(Point3 cell, bool onRight) {
        Course().m_bSpawnGateOnRight = onRight;
        Course().m_bGatesClosed = false;
        Course().m_bGateReserved = Course().TryReserveGate(cell);
        ASSERT_TRUE(Course().m_bGateReserved);
    }

    static int Multiplier() { return Game().m_RunData->m_nScoreMultiplier; }

private:
    /// Rails and ramps show the way they are left by: 'v' is forward and '>' across.
    static char Symbol(Point3 offset) {
        const eTileType type = Course().m_ReservedMountainTiles.Get(SITE + offset);
        // Compares two yes-or-no answers, so a piece left along +x is forward exactly when rows
        // are being built to the left.
        const bool forward =
            (cMountainManager::ExitDirection(type) == STEP_RIGHT) == Course().m_bGeneratingTowardsRight;
        switch (cMountainManager::GetBasicTileType(type)) {
        case eBasicTileType::GRIND_RAIL:
            return forward ? 'v' : '>';
        case eBasicTileType::RAMP:
            return forward ? 'R' : '?';
        case eBasicTileType::STATIC_OBSTACLE:
            return type == HOLE ? 'O' : 'X';
        default:
            return type == EMPTY ? ' ' : '.';
        }
    }
};

TEST_F(CourseReservationsTest, ARailIsFlankedByClearGroundInBothDirections) {
    Course().m_nGrindrailMinLength = Course().m_nGrindrailMaxLength = 7;
    // Above 100, so that the rail is sure to take its corner: four cells forward and three across
    // make up the length of 7, and two clear cells follow the exit.
    Course().m_nGrindrailCornerChance = 101;
    Course().m_nGrindrailMinExitSafeTiles = 2;
    for (const bool right : {true, false}) {
        Face(right);
        Course().PlaceGrindrail(SITE);
        EXPECT_EQ(Draw(6, 8), (Picture{"      ", //
                                       "..    ", //
                                       ".v    ", //
                                       ".v    ", //
                                       ".v    ", //
                                       ".v... ", //
                                       ".>>>..", //
                                       "..    "}));
    }
}

TEST_F(CourseReservationsTest, ATallRailIsReachedByJumpingAHole) {
    Course().m_nGrindrailMinLength = Course().m_nGrindrailMaxLength = 3;
    Course().m_nGrindrailMinExitSafeTiles = 1;
    Face(true);
    Course().PlaceTallGrindrail(SITE);
    EXPECT_EQ(Draw(2, 9), (Picture{"  ", " .", " R", " O", "..", ".v", ".v", "..", "  "}));
    // The picture shows tall and low rails alike, so the type is read here as well.
    EXPECT_EQ(Course().m_ReservedMountainTiles.Get(SITE + Point3(0, 0, 5)), GRINDRAIL_VERT_TALL);
}

TEST_F(CourseReservationsTest, ARampMatchesItsNeighbourAndATallOneClearsTwoTrees) {
    Course().m_nRampMinExitSafeTiles = 1;
    Face(false);
    // The neighbour lies one row before the ramp and two cells across, outside the picture. Its
    // height is matched: beside a tall ramp the new one gets two obstacles to clear, while beside
    // the plain ground reserved further down it stays low, with one hole.
    Reserve(101, 102, RAMP_VERT_TALL);
    Course().PlaceRamp(SITE);
    EXPECT_EQ(Draw(2, 6), (Picture{"  ", " .", " R", " X", " X", " ."}));

    Face(true);
    Reserve(102, 101, GROUND);
    Course().PlaceRamp(SITE);
    EXPECT_EQ(Draw(2, 6), (Picture{"  ", " .", " R", " O", " .", "  "}));
}

TEST_F(CourseReservationsTest, AStructureThatTouchesAReservationReservesNothing) {
    const std::function<void()> placers[] = {
        [] { Course().PlaceGrindrail(SITE); }, [] { Course().PlaceTallGrindrail(SITE); },
        [] { Course().PlaceRamp(SITE); },      [] { Course().PlaceSkier(SITE); },
        [] { Course().TryReserveGate(SITE); },
    };
    Course().m_bSpawnGateOnRight = true;
    for (const auto& place : placers) {
        Face(true);
        // Two cells ahead of SITE, in the way of each structure. A placer that gave up halfway
        // would leave marks around this lone X.
        Reserve(100, 102, BASIC_CUBE);
        place();
        EXPECT_EQ(Draw(2, 4), (Picture{"  ", "  ", " X", "  "}));
    }
    // A skier is reserved in a map of its own, which Draw does not show.
    EXPECT_TRUE(Course().m_ReservedDynamicTiles.IsFree(SITE));
}

TEST_F(CourseReservationsTest, ASledgerPatternIsMirroredAndNeedsItsLengthOfPiste) {
    constexpr auto PATTERN = cObstaclePatternManager::ePatternNames::SLEDGER;
    const Point3 sledger = SITE - 3 * STEP_RIGHT;
    // Index size - 3 leaves three cells in the row, one too few. From size - 4 the pattern has
    // room for SITE and three more, and the sledger sits on the last of them, at (100, 97).
    Face(false, Course().m_WalkableSize - 3);
    Course().PlaceObstaclePattern(PATTERN, SITE);
    EXPECT_TRUE(Course().m_ReservedDynamicTiles.IsFree(sledger));

    Face(false, Course().m_WalkableSize - 4);
    Course().PlaceObstaclePattern(PATTERN, SITE);
    EXPECT_EQ(Course().m_ReservedDynamicTiles.Get(sledger), eDynamicTileType::SLEDGER);
}

TEST_F(CourseReservationsTest, ADropCutsThroughWhateverWasPlannedAndOnlyTheLastHasAFinishLine) {
    for (const int sections : {1, 2}) {
        Face(true);
        Course().m_nLevelStageCount = sections;
        // The drop begins at z = 109, so the holes there and at 113 are overwritten while the one
        // at 108 stays. Cells 114 to 116 carry the finish line when no section follows, and plain
        // ground otherwise.
        Reserve(100, 108, HOLE);
        Reserve(100, 109, HOLE);
        Reserve(100, 113, HOLE);
        Course().TryReserveStageDrop(SITE);

        const eTileType line = sections == 1 ? FINISHLINE : GROUND;
        std::vector<eTileType> column;
        for (int z = 108; z <= 117; ++z)
            column.push_back(Course().m_ReservedMountainTiles.Get({100, 0, z}));
        EXPECT_EQ(column, (std::vector{HOLE, STEPDOWN_CORNER, EMPTY_OBSTACLE, EMPTY_OBSTACLE, GROUND, GROUND, line,
                                       line, line, GROUND}));
    }
}

TEST_F(CourseReservationsTest, AGemFloatsOverARampAndIsCollectedOnce) {
    Reserve(9, 25, RAMP_VERT);
    Course().m_bSpawnGemPickupThisLevel = true;
    Course().m_nGemPickupSpawnRow = 0;
    // Three steps build the rows z = 24 to 26. The gem goes one cell past the ramp, and as slots
    // repeat every 24 cells, z = 26 is found in slot 2.
    Step(STEP_RIGHT, 3);
    const auto& slot = Course().m_ActivePickupTiles[{9, 2}];
    ASSERT_EQ(slot.m_TileType, ePickupTileType::GEM);
    EXPECT_EQ(slot.m_Pickup->Position(), Vec3(9, 1, 26));

    Step(STEP_RIGHT, 15);
    EXPECT_EQ(slot.m_TileType, ePickupTileType::EMPTY);
    const int gems = Game().m_RunData->GetTotalCollectedGems();
    EXPECT_GT(gems, 0);
    Step(STEP_RIGHT, 40);
    EXPECT_EQ(Game().m_RunData->GetTotalCollectedGems(), gems);
    EXPECT_TRUE(BooksBalance());
}

TEST_F(CourseReservationsTest, AnyOfThePremiumPickupsFourCellsOpensTheOffer) {
    Course().m_bSpawnPremiumPickupThisLevel = true;
    Course().m_nPremiumPickupSpawnRow = Course().m_nNumberOfRowsGeneratedThisLevel;
    Step(STEP_RIGHT);
    // The nearest of the pickup's four cells. On arrival the pickup already counts as seen, but
    // the offer opens only with the step after.
    const Point3 corner = Course().m_PremiumPickupSpawnTile - cMountainManager::VECTOR_101;
    Step(STEP_RIGHT, corner.z - Course().m_PlayerTilePosition.z);
    Step(STEP_LEFT, corner.x - Course().m_PlayerTilePosition.x);
    EXPECT_TRUE(Course().m_bPremiumPickupSeenThisLevel);
    EXPECT_EQ(Game().m_State, eState::PLAYING);

    Step(STEP_LEFT);
    EXPECT_EQ(Game().m_State, eState::PREMIUM_PICKUP_ENTER);
}

TEST_F(CourseReservationsTest, PassingAGateRaisesTheMultiplierThatItShowedAndOpensTheNextOnTheOtherSide) {
    PlaceGate({12, 0, 25}, true);
    Step(STEP_LEFT);
    Step(STEP_RIGHT, 17);
    ASSERT_EQ(TileAt(12, 26), SPONSOR_ARCH_RIGHT);
    EXPECT_EQ(Course().m_ActiveMountainTiles[Point2(12, 2)].m_Transform->GetInChildren<WorldText>()->GetText(), "x2");

    // Out sideways over the gate's other cell, which must not count again.
    Step(STEP_LEFT, 2);
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_EQ(Game().m_LevelData->m_nLevelGatesHit, 1);
    EXPECT_FALSE(Course().m_bSpawnGateOnRight);
    // The rider passed at x = 10, so 10 + m_WalkableSize is the first column not yet built at that
    // moment. A gate any nearer would fall among finished tiles.
    EXPECT_GE(Course().m_GateLastSuccessTile.x, 10 + Course().m_WalkableSize);
    EXPECT_TRUE(BooksBalance());
}

TEST_F(CourseReservationsTest, ContinuingAtAGatesFarPostRemovesTheGateAndPlacesTheNext) {
    PlaceGate({12, 0, 25}, true);
    Step(STEP_RIGHT, 17);
    ASSERT_EQ(Course().GetTileTypeAtPlayerPosition(), EMPTY_OBSTACLE);

    Course().ContinueMountain();
    EXPECT_EQ(TileAt(9, 26), GROUND);
    EXPECT_EQ(TileAt(12, 26), GROUND);
    EXPECT_GE(Course().m_GateLastSuccessTile.x, 9 + Course().m_WalkableSize);
    EXPECT_TRUE(BooksBalance());
}

TEST_F(CourseReservationsTest, AMissedGateCostsTheMultiplierOnlyWhenTunedTo) {
    Game().m_RunData->m_nScoreMultiplier = 3;
    for (const bool resets : {false, true}) {
        Course().m_bGateMultiplierResetsOnGateMiss = resets;
        Course().m_ReservedMountainTiles.Clear();
        // Relative to the rider, because each round leaves him four columns further on. His steps
        // only add to x or z, so a gate whose columns lie behind him cannot be reached again.
        PlaceGate(Course().m_PlayerTilePosition + Point3(3, 0, 20), true);
        Step(STEP_LEFT, 3);
        EXPECT_TRUE(Course().m_bSpawnGateOnRight) << "still within reach";
        Step(STEP_LEFT);
        EXPECT_FALSE(Course().m_bSpawnGateOnRight);
        EXPECT_EQ(Multiplier(), resets ? 1 : 3);
    }
}

TEST_F(CourseReservationsTest, AGateThatFindsNoRoomIsTriedAgainAtTheNextStepAndCostsNothing) {
    // The ride before ended far down the mountain, with a gate still ahead.
    PlaceGate(SITE, true);
    Course().ResetMountain();
    Course().m_bGateMultiplierResetsOnGateMiss = true;
    Game().m_RunData->m_nScoreMultiplier = 3;

    // The area is so narrow that one reserved cell makes the first try fail. Neither that failure
    // nor the gate left over from the ride before may count as a miss, even with the reset
    // switched on.
    Course().m_GateSpawnArea = {{20, 6}, {21, 7}};
    Reserve(9 + 20, 9 + 6, GROUND);
    Course().ResetGateCounters();
    ASSERT_FALSE(Course().m_bGateReserved);

    Step(STEP_RIGHT);
    EXPECT_EQ(Course().m_GateLastSuccessTile, Point3(9 + 5, 0, 9 + 21));
    EXPECT_EQ(Multiplier(), 3);
}

TEST_F(CourseReservationsTest, TheGateTutorialHandsOverToOneGateWhichTheArrowFollowsAndWhichGives) {
    // Along +z to the cell's row, then along +x onto it, and one step on, which deals with what lies there.
    const auto rideThrough = [this](Point3 cell, Point3 onwards) {
        Step(STEP_RIGHT, cell.z - Course().m_PlayerTilePosition.z);
        Step(STEP_LEFT, cell.x - Course().m_PlayerTilePosition.x);
        Step(onwards);
    };
    // Reads the tracked tile when called, so the same check serves for each gate in turn:
    // LiveGates must hold that gate and no other.
    const auto onlyTracked = [] { return std::vector{Course().m_GateFirstSuccessTile}; };

    Course().m_CurrentTutorial = cMountainManager::eMountainTutorials::GATE;
    Course().ResetMountain();
    const Point3 tutorialGate = Course().m_GateFirstSuccessTile;
    ASSERT_EQ(Course().LiveGates(), onlyTracked());

    // Through the tutorial's gate, and onto the cell behind it that hands over the steering.
    rideThrough(tutorialGate, STEP_RIGHT);
    Step(STEP_RIGHT);
    ASSERT_EQ(Prefs::GetInt(cGlobalData::PREFS_KEY_GATE_TUTORIAL_COMPLETE), 1);
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_NE(Course().m_GateFirstSuccessTile, tutorialGate);
    EXPECT_EQ(Course().LiveGates(), onlyTracked());

    // The gate after it is on the left, and is passed heading along +x.
    ASSERT_FALSE(Course().m_bSpawnGateOnRight);
    rideThrough(Course().m_GateFirstSuccessTile, STEP_LEFT);
    EXPECT_EQ(Multiplier(), 3);
    EXPECT_EQ(Course().LiveGates(), onlyTracked());
    EXPECT_TRUE(BooksBalance());
}

TEST_F(CourseReservationsTest, GatesKeepClearOfTheDrop) {
    Course().m_GateSpawnArea = {{20, 4}, {26, 8}};
    // Each step adds one to x + z, so the distance compares directly with rowsToDrop. A gate at 24
    // fits before a drop at 40 but not before one at 34, where a single section closes the gates.
    // With a section to come, the gate goes 14 rows past a drop at 20, and 24 past one at 30.
    const struct {
        int rowsToDrop, sections;
        std::optional<int> distance;
    } cases[] = {{40, 1, 24}, {34, 1, std::nullopt}, {20, 2, 34}, {30, 2, 54}};

    for (const auto& [rowsToDrop, sections, distance] : cases) {
        SCOPED_TRACE(rowsToDrop);
        Face(true);
        Course().m_nLevelStageCount = sections;
        Course().m_nNumberOfRowsGeneratedThisLevel = Course().m_nStageLength + Course().m_WalkableSize - rowsToDrop;
        Course().ResetGateCounters();
        EXPECT_EQ(Course().m_bGatesClosed, !distance);
        EXPECT_EQ(Logged("Both positions exist over the drop"), sections > 1) << "only when a gate may follow it";
        const Point3 offset = Course().m_GateLastSuccessTile - Course().m_PlayerTilePosition;
        if (distance) {
            EXPECT_EQ(offset.x + offset.z, *distance);
        }
    }
}

} // namespace
