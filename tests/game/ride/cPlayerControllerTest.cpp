/*
 * Rides the running game over short courses and checks how the rider turns, jumps, grinds,
 * crashes, catches fire and scores. The fixture starts a ride and sweeps the ground ahead; a test
 * then lays tiles into the mountain's active tiles, rides to a given progress, and reads back the
 * rider, the stage and the sounds. Progress is x + z, so it grows by one per cell whether the
 * rider heads along x or z, and it begins at 2 * START. Tiles have to be laid before the rider
 * reaches them, and whatever a ride changes stays until Rewind.
 */
#include "game/ride/cPlayerController.h"

#include "balance/WayOut.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/EnumName.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameStartManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "game/ride/RiderEquipment.h"
#include "game/ride/cJumpManager.h"
#include "game/ride/cPlayerSetup.h"
#include "game/ride/cScoreManager.h"
#include "support/GameTest.h"

using namespace engine;
using enum eTileType;
using ePlayerState = cPlayerController::ePlayerState;
using eScoreType = cScoreManager::eScoreType;
using eSound = cAudioManager::eSound;

namespace {

/// The rider at (9, 9), heading along +z, on a starting area that has been swept clear.
class RiderTest : public GameTest {
protected:
    static constexpr int START = 9;
    static constexpr int LAST_CELL = 23;

    RiderTest() {
        LaunchSeasoned();
        StartRide();
        Rewind();
    }

    // Brings rider and course back to the start, so one test can ride several times. The level is
    // started anew last, after a frame has run, so that scores and counts begin from here and can
    // be compared with plain totals.
    void Rewind() {
        Course().ResetMountain();
        Course().ContinueMountain();
        Course().m_bGatesClosed = true;
        for (int x = START; x <= LAST_CELL; ++x)
            for (int z = START; z <= LAST_CELL; ++z)
                Lay(x, z, GROUND);
        Rider().SetPlayerState(ePlayerState::INITIALISING);
        Rider().SetPlayerState(ePlayerState::PLAYING);
        Rider().m_fPlayerMaxSpeed = 8;
        Rider().m_fPlayerAcceleration = 2;
        Rider().SetSpeed(4);
        RunFrames();
        Stage().StartNewLevel();
    }

    // Swaps the tile of one cell in place. The old tile has to be handed back first, because slot
    // is a reference and the new tile overwrites it.
    static void Lay(int x, int z, eTileType type) {
        auto& slot = Course().m_ActiveMountainTiles[Course().MountainDictionaryIdFromWorldPosition({x, 0, z})];
        Course().PushMountainTile(slot);
        slot = Course().PopMountainTile(type);
    }

    /// In the rider's lane, from two cells ahead on.
    static void LayAhead(const std::vector<eTileType>& tiles) {
        // The first tile lies at z = 11 and the n-th at z = 10 + n, which leaves the cell at z =
        // 10 as it was.
        for (int z = START + 2; const eTileType tile : tiles)
            Lay(START, z++, tile);
    }

    /// Until the rider has come so far down the mountain, or has crashed.
    void RideTo(float progress, float step = STEP) {
        // The cap of 2000 frames ends a ride that gets stuck, but does not fail the test; the
        // checks after the call have to notice. Twelve cells at speed 11 in steps of 0.002 take
        // about 545 frames, while a much slower ride in such steps would hit the cap.
        for (int frames = 0; frames < 2000 && !Crashed() && Position().x + Position().z < progress; ++frames)
            RunFrames(1, step);
    }

    static cPlayerController& Rider() { return *Game().m_PlayerController; }
    static cMountainManager& Course() { return *Hub()->m_MountainManager; }
    static cLevelData& Stage() { return *Game().m_LevelData; }
    static Vec3 Position() { return Rider().GetObject().LocalPosition(); }
    static float Height() { return Position().y - Rider().m_fPlayerGroundPosition_Y; }
    // True in the state DEATH alone, so it is false again once the rider has gone on to
    // WAITING_AFTER_DEATH.
    static bool Crashed() { return Rider().m_PlayerState == ePlayerState::DEATH; }
    static bool Sounds(eSound sound) { return cAudioManager::m_Instance->IsSoundPlaying(sound); }
    static bool Plays(std::string_view clip) {
        return Rider().GetObject().GetInChildren<cPlayerSetup>()->m_Animation->IsPlaying(clip);
    }

    // A multiset, because several popups may show the same text and tests count them.
    static std::multiset<std::string> Popups() {
        std::multiset<std::string> texts;
        for (const Ref<WorldText>& text : Object::Find("3D_Score_Text_Holder")->GetAllInChildren<WorldText>())
            texts.insert(text->GetText());
        return texts;
    }
};

// Its shadow is how a player reads the height of a jump.
TEST_F(RiderTest, EveryRiderCastsTheOneShadowThatIsLeftAtTheLowestQualityWhateverBoardItWears) {
    // One entry for each renderer, inactive ones included. Callers also check that the list is not
    // empty, since all_of and none_of both hold for an empty list.
    const auto castsAtLow = [](const Object& object) {
        std::vector<bool> casts;
        for (const Ref<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(Inactive::INCLUDE))
            casts.push_back(renderer->m_CastsShadowsAtLow);
        return casts;
    };
    const auto expectRidersCast = [&] {
        std::vector<Ref<cPlayerSetup>> riders = Object::FindAll<cPlayerSetup>(Inactive::INCLUDE);
        // Riders inside a Canvas belong to the user interface and are not counted.
        std::erase_if(riders, [](const auto& rider) { return rider->GetObject().template GetInParents<Canvas>(); });
        EXPECT_EQ(riders.size(), 3) << "at the title, on the course and in the super jump";
        for (const Ref<cPlayerSetup>& rider : riders) {
            EXPECT_TRUE(rider->m_CharacterRenderer->m_CastsShadowsAtLow);
            const std::vector<bool> board = castsAtLow(*rider->m_SnowboardHolder);
            EXPECT_FALSE(board.empty());
            EXPECT_TRUE(std::ranges::all_of(board, std::identity()));
        }
    };
    Hub()->m_JumpManager->SpawnPlayer();
    expectRidersCast();
    // A code one higher equips a different board. The rider, the jump and the title screen are
    // each told to update, and the second check then covers the new models.
    Hub()->m_SaveDataPlayer()->GetSaveData()->m_EquippedSnowboard = EquippedBoardCode() + 1;
    Rider().UpdateSnowboardModel();
    Hub()->m_JumpManager->UpdateSnowboardModel();
    Hub()->m_GameStartManager->UpdateSnowboardModel();
    expectRidersCast();

    // The counterpart: a tree on the course must not cast at low quality, so a flag set on
    // everything would fail here.
    LayAhead({TREE_A_01});
    const auto slot = Course().MountainDictionaryIdFromWorldPosition({START, 0, START + 2});
    const std::vector<bool> obstacle = castsAtLow(*Course().m_ActiveMountainTiles[slot].m_Transform);
    EXPECT_FALSE(obstacle.empty());
    EXPECT_TRUE(std::ranges::none_of(obstacle, std::identity()));
}

// The taps come at z = 10.3 and the turn happens at z = 11. Had both taps counted, the second
// would have turned the rider back along z; instead z is still 11 at progress 25, with x at 14 or
// just beyond.
TEST_F(RiderTest, TurnsInTheNextCentreZoneAndOnlyOnceForEachTileStep) {
    RideTo(2 * START + 1.3f);
    const float speed = Rider().m_fPlayerSpeed;
    Rider().ProcessTap();
    Rider().ProcessTap();

    RunFrames(6);
    EXPECT_TRUE(Rider().IsPlayerMovingRight());
    EXPECT_FLOAT_EQ(Rider().m_fSpeedRotationMultiplier, 0.4f);

    ASSERT_TRUE(RunUntil([] { return !Rider().IsPlayerMovingRight(); }));
    // A turn costs about 2 of speed; the tolerance leaves room for the acceleration meanwhile.
    EXPECT_NEAR(Rider().m_fPlayerSpeed, speed - 2, 0.6f);
    RideTo(2 * START + 7);
    EXPECT_EQ(Position().z, START + 2);
}

// The first tap is made under the lock, which is lifted at once, so a tap merely put off would
// still turn the rider later and show up in x.
TEST_F(RiderTest, IgnoresTapsWhileLockedInTheAirOrOnARail) {
    Rider().m_bLockInput = true;
    Rider().ProcessTap();
    Rider().m_bLockInput = false;

    LayAhead({RAMP_VERT, HOLE, GROUND, GRINDRAIL_VERT_TALL, GRINDRAIL_VERT_TALL});
    // Three cells on, at z = 12, the rider is over the hole and in the air; at z = 14.3 it is on
    // the first tall rail.
    for (const float cells : {3.0f, 5.3f}) {
        RideTo(2 * START + cells);
        Rider().ProcessTap();
    }
    RideTo(2 * START + 12);
    EXPECT_EQ(Position().x, START);
}

TEST_F(RiderTest, MeetsEachKindOfTileByItsRule) {
    struct Case {
        std::vector<eTileType> tiles;
        bool crashes;
        /// Over twelve cells, of which plain ground gives 1 each.
        float score = 0;
        int rails = 0;
        int ramps = 0;
    };
    // Scores are written as plain cells plus extras. After a ramp, a hole, one ground cell and two
    // tall rails, 12 - 4 = 8 cells give 1 each, the ground flown over included, the ramp gives 5
    // and the rails 10 each. Low rails give 5 each, and a run of joined rails counts as one. A
    // tall rail is caught three cells past the ramp, a low one four cells past.
    const Case cases[] = {
        {{BASIC_CUBE}, true},
        {{SPONSOR_ARCH_RIGHT}, true},
        {{GRINDRAIL_VERT}, true},
        {{GRINDRAIL_UPRAMP_HORIZ}, true},
        {{RAMP_HORIZ}, true},
        {{RAMP_VERT, GROUND, GROUND, GROUND, GROUND, BASIC_CUBE}, true},
        {{GRINDRAIL_UPRAMP_VERT, GRINDRAIL_VERT, GROUND, GROUND, GROUND, BASIC_CUBE}, true},
        {{EDGE02}, false, 11},
        {{RAMP_VERT_TALL, TREE_A_01, TREE_A_02}, false, 9 + 5, 0, 1},
        {{GRINDRAIL_UPRAMP_VERT, GRINDRAIL_VERT, GRINDRAIL_VERT, HOLE}, false, 8 + 15, 1},
        {{RAMP_VERT, HOLE, GROUND, GRINDRAIL_VERT_TALL, GRINDRAIL_VERT_TALL}, false, 8 + 5 + 20, 1, 1},
        {{RAMP_VERT, HOLE, GROUND, GROUND, GRINDRAIL_VERT, GRINDRAIL_VERT}, false, 8 + 5 + 10, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} tiles from {}", test.tiles.size(), EnumName(test.tiles[0])));
        Rewind();
        Rider().m_fPlayerMaxSpeed = 100;
        LayAhead(test.tiles);
        RideTo(2 * START + 12);

        ASSERT_EQ(Crashed(), test.crashes);
        EXPECT_EQ(Height(), 0);
        if (test.crashes) {
            // The last tile of n is centred on START + n + 1, and the crash comes at its near
            // edge, half a cell earlier: 10.5 for one tile, 15.5 for six. This also proves that
            // the tiles before it were passed unharmed.
            EXPECT_EQ(Position().z, START + static_cast<float>(test.tiles.size()) + 0.5f);
        } else {
            EXPECT_EQ(Stage().m_fScore, test.score);
            EXPECT_EQ(Stage().m_nLevelGrindrails, test.rails);
            EXPECT_EQ(Stage().m_nLevelRamps, test.ramps);
        }
    }
}

TEST_F(RiderTest, TheSearchForAWayOutFindsTheOneGapAndIsNotFooledByADeadEnd) {
    // A wall right across the slope, with a gap that takes two turns to reach.
    constexpr int WALL = 5;
    // The wall cells all have x + z = 23. A rider that moves only along +x or +z must cross that
    // diagonal in one of them, so the gap at (11, 12) is the only way through.
    for (int left = 0; left <= WALL; ++left)
        Lay(START + left, START + WALL - left, left == 2 ? GROUND : TREE_A_01);
    const auto hasWayOut = [this] { return balance::HasWayOut({START, 0, START + WALL}, [this] { RunFrames(); }); };
    const Vec3 before = Position();
    EXPECT_TRUE(hasWayOut());
    // The search runs frames of the game, yet has to leave the rider exactly where it was.
    EXPECT_EQ(Position(), before);

    // From the gap the rider can go on only to (12, 12) or (11, 13). With holes in both, the gap
    // is still open but leads nowhere.
    Lay(START + 3, START + 3, HOLE);
    Lay(START + 2, START + 4, HOLE);
    EXPECT_FALSE(hasWayOut());
}

TEST_F(RiderTest, FollowsARailRoundItsCornerAtFullSpeedWhateverTheFrames) {
    // The short frames after the long one are what a hitch looks like.
    for (const float stepOverCorner : {STEP, 0.05f}) {
        Rewind();
        Rider().m_fPlayerMaxSpeed = 11;
        Rider().SetSpeed(11);
        LayAhead({GRINDRAIL_UPRAMP_VERT, GRINDRAIL_VERT, GRINDRAIL_LEFTTURN});
        Lay(START + 1, START + 4, GRINDRAIL_HORIZ);
        const int rows = Course().m_nNumberOfRowsGeneratedThisLevel;

        // Small steps bring the rider to z = 12.7, just short of the corner's centre at 13. A
        // frame of 0.05 at speed 11 then covers 0.55 cells and jumps across the centre in one go.
        RideTo(2 * START + 3.7f, 0.002f);
        RunFrames(1, stepOverCorner);
        RideTo(2 * START + 5, 0.002f);
        EXPECT_FLOAT_EQ(Height(), Course().m_fLowGrindrailHeight);
        RideTo(2 * START + 12, 0.002f);

        EXPECT_EQ(Rider().m_fPlayerSpeed, 11);
        // The corner sits at z = 13, so at progress 30 the target is x = 17. One row is generated
        // for each of the twelve cells, in spite of the corner and the long frame.
        EXPECT_EQ(Rider().m_TargetPlayerPosition, Vec3(START + 8, Position().y, START + 4));
        EXPECT_EQ(Course().m_nNumberOfRowsGeneratedThisLevel - rows, 12);
    }
}

// The tap at z = 10.3 would take effect at z = 11, where the drop begins. The rider is shifted to
// x = 10 and keeps heading along z; a turn that survived would carry x further. The sideways step
// counts as progress and generates a row like the others.
TEST_F(RiderTest, MovesOverOneLaneAtADropAndDropsAPendingTurn) {
    LayAhead({STEPDOWN_CORNER, EMPTY_OBSTACLE});
    const int rows = Course().m_nNumberOfRowsGeneratedThisLevel;
    RideTo(2 * START + 1.3f);
    Rider().ProcessTap();
    RideTo(2 * START + 11);

    ASSERT_FALSE(Crashed());
    EXPECT_EQ(Position().x, START + 1);
    EXPECT_EQ(Course().m_nNumberOfRowsGeneratedThisLevel - rows, 11);
}

// The second ramp leads from a low rail up to a tall one, and the crash follows directly on that
// rail, so the crash itself has to end the loop.
TEST_F(RiderTest, NeverLeavesTheRailLoopSounding) {
    LayAhead(
        {GRINDRAIL_UPRAMP_VERT, GRINDRAIL_VERT, GRINDRAIL_UPRAMP_VERT, GRINDRAIL_VERT_TALL, GRINDRAIL_UPRAMP_HORIZ});
    RideTo(2 * START + 5);
    EXPECT_TRUE(Sounds(eSound::GRIND_RAIL_LOOP));
    RideTo(2 * START + 12);
    ASSERT_TRUE(Crashed());
    EXPECT_FALSE(Sounds(eSound::GRIND_RAIL_LOOP));
}

TEST_F(RiderTest, FallsTheWayItsHazardCallsForAndOnlyOnce) {
    LayAhead({HOLE, HOLE});
    RideTo(2 * START + 12);
    EXPECT_TRUE(Plays("crash_hole_3"));

    ASSERT_TRUE(RunUntil([] { return IsShown(ePage::CONTINUE_SCREEN); }));
    // A hit after the fall is over must not start another one.
    Rider().HitObstacle(eDynamicTileType::SKIER);
    EXPECT_EQ(Rider().m_PlayerState, ePlayerState::WAITING_AFTER_DEATH);
}

TEST_F(RiderTest, CatchesFireAfterASecondAtTopSpeedAndLosesItInATurn) {
    RunFrames();
    // The rider already moves at 4, so lowering the limit to 4 puts it at top speed at once and
    // the second starts to run here.
    Rider().m_fPlayerMaxSpeed = 4;
    RunSeconds(0.9f);
    EXPECT_FALSE(Rider().m_bOnFire);
    RunSeconds(0.2f);
    ASSERT_TRUE(Rider().m_bOnFire);
    EXPECT_TRUE(Sounds(eSound::ON_FIRE_LOOP));

    const float score = Stage().m_fScore;
    RunSeconds(1);
    // One second at speed 4 enters four cells, and fire doubles the point for each.
    EXPECT_EQ(Stage().m_fScore - score, 8);

    Rider().ProcessTap();
    RunSeconds(1.2f);
    EXPECT_FALSE(Hub()->m_ScoreManager->m_bOnFire);
    EXPECT_FALSE(Sounds(eSound::ON_FIRE_LOOP));
}

// The gain is the base score times the multiplier times the fire factor, as in 10 * 2 * 2 = 40 for
// a high rail. A plain cell shows a text only while on fire. The text drops fractions that the
// score keeps: 5 * 1.5 adds 7.5 and shows +7.
TEST_F(RiderTest, ScoresByMultiplierAndFire) {
    struct Case {
        eScoreType type;
        int multiplier;
        float fireFactor;
        float gain;
        std::multiset<std::string> shown;
    };
    const Case cases[] = {
        {eScoreType::EMPTY_TILE, 3, 1, 3, {}},           {eScoreType::EMPTY_TILE, 3, 2, 6, {"+3"}},
        {eScoreType::GRINDRAIL_HIGH, 2, 2, 40, {"+40"}}, {eScoreType::GRINDRAIL_LOW, 1, 1.5f, 7.5f, {"+7"}},
        {eScoreType::STAGE_COMPLETE, 4, 1, 60, {"+60"}}, {eScoreType::MOUNTAIN_COMPLETE, 4, 2, 0, {}},
    };
    Rider().m_bLockUpdate = true;
    cScoreManager& scoring = *Hub()->m_ScoreManager;
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.type));
        // Gives the texts of the case before time to vanish, as the popups are compared as a
        // whole.
        RunSeconds(1.1f);
        Stage().StartNewLevel();
        Game().m_RunData->m_nScoreMultiplier = test.multiplier;
        // Holds a factor such as 1.5, not a flag, in spite of its prefix.
        scoring.m_bOnFireMultiplier = test.fireFactor;
        scoring.SetOnFire(test.fireFactor != 1);

        scoring.ScoringTileEntered(test.type);
        EXPECT_EQ(Stage().m_fScore, test.gain);
        EXPECT_EQ(Popups(), test.shown);
    }
}

TEST_F(RiderTest, AddsRailScoresUpInOneTextThatABurstOfOthersLeavesAlone) {
    Rider().m_bLockUpdate = true;
    // Three high rails at 10 each, 0.7 seconds apart, still join into a single +30.
    for (int i = 0; i < 3; ++i) {
        Hub()->m_ScoreManager->ScoringTileEntered(eScoreType::GRINDRAIL_HIGH);
        RunSeconds(0.7f);
    }
    for (int i = 0; i < 25; ++i)
        Hub()->m_ScoreManager->ScoringTileEntered(eScoreType::RAMP);
    EXPECT_EQ(Popups().count("+30"), 1U);
    // Of the 25 ramp scores 19 are still shown, which makes twenty texts with the rail's, so the
    // burst uses up texts but must not take that one.
    EXPECT_EQ(Popups().count("+5"), 19U);
}

} // namespace
