/*
 * Plants reservations in rows that are not laid yet, steps the rider until those rows are
 * generated and reads the resulting tiles back from the running course. On the plain course the
 * first right step lays row z = 24 and each further right step the next one, so a reservation has
 * to be made before the step that lays its row. A tile's slot is used again 24 rows later, and the
 * crumbling-ground tests lean on that to see that old triggers and poses are gone.
 */
#include "game/course/CourseTest.h"

#include "game/course/cHoleSideHolder.h"

using namespace engine;
using enum eTileType;

namespace {

using CourseRowsTest = CourseTest;

TEST_F(CourseRowsTest, TheBoundaryBetweenTwoCellsIsAnExit) {
    LaunchSeasoned();
    using enum eTileLocation;
    // Cells are centred on whole numbers, so 9.5 still belongs to the cell being left and 9.55 to
    // the next. Both 9.5 and 10.5 are listed because a rounding that takes halves to the even
    // number sends both to 10, which would make the first an entrance and the second an exit.
    const std::pair<float, eTileLocation> cases[] = {{9.0f, Centre}, {9.1f, Centre},    {9.25f, Exit}, {9.5f, Exit},
                                                     {10.5f, Exit},  {9.55f, Entrance}, {9.9f, Centre}};
    for (const auto& [coordinate, zone] : cases)
        EXPECT_EQ(Course().GetTileLocation(coordinate), zone) << coordinate;
}

TEST_F(CourseRowsTest, ARowIsSpreadOverFramesUnlessTheNextStepComesFirst) {
    StartPlainCourse();
    Course().GenerateNewRow(STEP_RIGHT);
    RunFrames();
    EXPECT_EQ(TileAt(18, 24), GROUND);
    EXPECT_EQ(TileAt(17, 24), EMPTY);
    EXPECT_EQ(Course().m_EndTilePosition, Point3(23, 0, 23));

    // Asking for the next row finishes the pending one at once: x = 8 is ground although no frame
    // has run since x = 17 was still empty. The left step's own row lies along x = 24, so there z
    // runs down to the edge, at 8.
    Course().GenerateNewRow(STEP_LEFT);
    EXPECT_EQ(TileAt(8, 24), GROUND);
    EXPECT_EQ(TileAt(7, 24), EMPTY) << "beyond the mountain's edge";

    RunFrames(4);
    EXPECT_EQ(Course().m_EndTilePosition, Point3(24, 0, 24));
    EXPECT_EQ(TileAt(24, 9), GROUND);
    EXPECT_EQ(TileAt(24, 8), EDGE01);
}

TEST_F(CourseRowsTest, OffThePisteOnlyADropsReservationsSurvive) {
    StartPlainCourse();
    Step(STEP_LEFT, 8);
    Step(STEP_RIGHT, 2);
    // The next row is z = 26, and its piste ends at x = 16.
    Reserve(15, 26, BASIC_CUBE);
    Reserve(14, 26, GROUND);
    Reserve(13, 26, STEPDOWN_CORNER);
    Reserve(12, 26, EMPTY_OBSTACLE);
    // The two tiles next to the piste become its edge whatever was reserved for them. Further out
    // a drop survives in its off-piste form, and a gap stays as it is.
    Step(STEP_RIGHT);
    EXPECT_EQ(TileAt(15, 26), EDGE01);
    EXPECT_EQ(TileAt(14, 26), EDGE02);
    EXPECT_EQ(TileAt(13, 26), STEPDOWN_OFFPISTE);
    EXPECT_EQ(TileAt(12, 26), EMPTY_OBSTACLE);
}

TEST_F(CourseRowsTest, ARailThatStartsOffThePisteIsRemovedToItsEnd) {
    StartPlainCourse();
    Step(STEP_LEFT, 8);
    Reserve(14, 24, GRINDRAIL_UPRAMP_HORIZ);
    Reserve(15, 24, GRINDRAIL_HORIZ);
    Reserve(16, 24, GRINDRAIL_HORIZ);
    Reserve(17, 24, GRINDRAIL_RIGHTTURN);
    Reserve(17, 25, GRINDRAIL_LEFTTURN);
    Reserve(18, 25, GRINDRAIL_HORIZ);
    // The rail bends from row 24 into row 25, so both rows are laid before looking. Removing only
    // the tiles of the row in which it starts would leave (17, 25) and (18, 25) behind.
    Step(STEP_RIGHT, 2);
    for (int x = 14; x <= 18; ++x)
        for (int z = 24; z <= 25; ++z)
            EXPECT_NE(cMountainManager::GetBasicTileType(TileAt(x, z)), eBasicTileType::GRIND_RAIL) << x << ", " << z;
    EXPECT_TRUE(BooksBalance());
}

TEST_F(CourseRowsTest, AnArchAtThePistesEdgeIsDroppedWithItsFarPost) {
    StartPlainCourse();
    Course().m_bSpawnGateOnRight = false;
    ASSERT_TRUE(Course().TryReserveGate({8, 0, 28}));
    Step(STEP_RIGHT, 2);
    ASSERT_EQ(TileAt(9, 25), EMPTY_OBSTACLE);
    // Row 25 is already laid, with the gap for one post, when row 28 turns out to have no room for
    // the other. Dropping the arch therefore has to turn a finished tile back into ground as well.
    Step(STEP_RIGHT, 3);
    EXPECT_EQ(TileAt(9, 28), GROUND);
    EXPECT_EQ(TileAt(9, 25), GROUND);
}

TEST_F(CourseRowsTest, NeighbouringHolesOpenIntoEachOther) {
    StartPlainCourse();
    Reserve(20, 24, HOLE);
    Reserve(19, 24, HOLE);
    Reserve(20, 25, GROUND_CRUMBLING);
    Step(STEP_RIGHT, 2);

    const auto walls = [](int x, int z) {
        const Point2 slot = Course().MountainDictionaryIdFromWorldPosition({x, 0, z});
        const auto sides = Course().m_ActiveMountainTiles[slot].m_Transform->Get<cHoleSideHolder>();
        return std::pair(sides->m_Leftside->IsActiveSelf(), sides->m_Rightside->IsActiveSelf());
    };
    // Crumbling ground counts as a hole here. Between (20, 24) and (20, 25), neighbours along z,
    // the right wall of the one and the left wall of the other are open, while (19, 24) keeps both
    // of its walls beside a neighbour along x.
    EXPECT_EQ(walls(19, 24), std::pair(true, true));
    EXPECT_EQ(walls(20, 24), std::pair(true, false));
    EXPECT_EQ(walls(20, 25), std::pair(false, true));
}

TEST_F(CourseRowsTest, GroundCrumblesOnceWhenTheRiderIsNearAndIsWholeWhenReused) {
    StartPlainCourse();
    Hub()->m_DifficultyManager->m_CurrentDifficultySetting->m_nCrumblingGroundTriggerDistance = 5;
    Reserve(12, 24, GROUND_CRUMBLING);
    Step(STEP_RIGHT, 9);
    const Ref<Object> shard = Course().m_ActiveMountainTiles[{12, 0}].m_Transform->FindChild("shard_1");
    EXPECT_EQ(Course().m_Triggers.size(), 1u);
    EXPECT_EQ(shard->Position().y, 0);

    // The tenth step brings the rider within the distance of 5. After the ninth the trigger was
    // still waiting and the shard lay at height 0.
    Step(STEP_RIGHT);
    RunSeconds(1);
    EXPECT_TRUE(Course().m_Triggers.empty());
    EXPECT_LT(shard->Position().y, -1);

    // Row 48 = 24 + 24 falls into the slot of row 24, so the same shard object moves there. Its
    // height of 0 shows that the fall was undone.
    Reserve(12, 48, GROUND_CRUMBLING);
    Step(STEP_RIGHT, 15);
    EXPECT_GT(shard->Position().z, 47);
    EXPECT_EQ(shard->Position().y, 0);
}

TEST_F(CourseRowsTest, ACrumblingTileThatTheRiderNeverNearsTakesItsTriggerAway) {
    StartPlainCourse();
    Reserve(23, 24, GROUND_CRUMBLING);
    Step(STEP_RIGHT, 24);
    ASSERT_EQ(Course().m_Triggers.size(), 1u);
    // The 25th step lays row 48 over row 24's slot. The trigger has to leave with its tile, or it
    // would later act on whatever tile fills the slot.
    Step(STEP_RIGHT);
    EXPECT_TRUE(Course().m_Triggers.empty());
}

TEST_F(CourseRowsTest, ContinuingClearsTheHazardsAroundTheRiderAndTheWholeOfARailThatComesNear) {
    StartPlainCourse();
    Reserve(9, 24, TREE_A_01);
    Reserve(12, 27, RAMP_VERT);
    Reserve(13, 27, BASIC_CUBE);
    Reserve(10, 25, EMPTY_OBSTACLE);
    for (int z = 26; z < 30; ++z)
        Reserve(11, z, GRINDRAIL_VERT);
    Reserve(11, 30, GRINDRAIL_LEFTTURN);
    Reserve(12, 30, GRINDRAIL_HORIZ);
    Course().m_ReservedDynamicTiles.Set({20, 0, 37}, eDynamicTileType::SKIER);
    Step(STEP_RIGHT, 15);

    // At (12, 27) the ramp is just within reach and at (13, 27) the cube is just outside it. The
    // rail is cleared as one piece, up to its last tile at (12, 30), since a part left standing
    // would be a rail without a start.
    Course().ContinueMountain();
    for (const auto& [x, z] : {std::pair(9, 24), {12, 27}, {11, 26}, {11, 29}, {12, 30}})
        EXPECT_EQ(TileAt(x, z), GROUND) << x << ", " << z;
    EXPECT_EQ(TileAt(13, 27), BASIC_CUBE) << "out of reach";
    EXPECT_EQ(TileAt(10, 25), EMPTY_OBSTACLE) << "a gap, with no arch to go with";
    EXPECT_TRUE(Course().m_Triggers.empty()) << "the skier went too";
    EXPECT_TRUE(BooksBalance());
}

} // namespace
