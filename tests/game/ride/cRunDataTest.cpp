/*
 * Checks the bookkeeping of a run across its stages: the best score, the gems and the price of
 * going on. The tests drive the run data directly, without riding, by setting the stage's score or
 * reporting gems and continues, then read the results from the run and the save data. A run has to
 * be started first, and finishing it is what the high score checks wait for.
 */
#include "game/flow/cTweakablesManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "support/GameTest.h"

namespace {

class RunDataTest : public GameTest {
protected:
    RunDataTest() {
        LaunchSeasoned();
        Run().StartNewRun();
    }
    static cRunData& Run() { return *Game().m_RunData; }
};

} // namespace

TEST_F(RunDataTest, OnlyAWholePointMoreIsANewBest) {
    struct Case {
        float firstStage, secondStage;
        bool record;
        int previousBest, best;
    };
    for (const Case& each :
         {Case{50.5f, 48.0f, true, 0, 98}, Case{90, 9.9f, true, 98, 99}, Case{0, 99.99f, false, 99, 99}}) {
        Run().StartNewRun();
        Game().m_LevelData->m_fScore = each.firstStage;
        // Takes the first stage's score into the run, so it must be set before this call and the
        // second stage's after it.
        Run().AdvanceToNextLevel();
        Game().m_LevelData->m_fScore = each.secondStage;
        EXPECT_EQ(Run().GetLiveScore(), each.best);
        Run().SetRunFinished();

        EXPECT_EQ(Run().m_nLevel, 2);
        EXPECT_EQ(Run().m_bHighScoreAchieved, each.record);
        EXPECT_EQ(Run().m_fPreviousBestScore, each.previousBest);
        EXPECT_EQ(Hub()->m_SaveDataPlayer()->GetSaveData()->GetHighScore(), each.best);
    }
}

// Asking does not use up a gem, so a hundred questions measure the chance: 75, then 10 after one
// pickup and 0 after two. Applying the gems pays them out but does not raise the chance again.
TEST_F(RunDataTest, GemsCountDoubleAndAreGivenOnce) {
    const auto stagesWithAGem = [] {
        int count = 0;
        for (int stage = 0; stage < 100; ++stage)
            count += Run().ShouldSpawnGemThisLevel();
        return count;
    };
    EXPECT_EQ(stagesWithAGem(), 75);
    Run().GemCollected(1);
    EXPECT_EQ(stagesWithAGem(), 10);
    Run().ApplyLocallyCollectedGems();
    Run().GemCollected(2);
    EXPECT_EQ(stagesWithAGem(), 0);

    Run().ApplyLocallyCollectedGems();
    Run().SetRunFinished();
    // Pickups of 1 and 2 are doubled to 6, on top of the 5 already there. Applying twice and then
    // finishing must not pay any of them again.
    EXPECT_EQ(Gems(), 5 + 6);
}

TEST_F(RunDataTest, ContinuesGetDearerUntilTheNextRun) {
    Run().ContinueForGems();
    Run().ContinueForGems();
    Run().ContinueForAds();
    EXPECT_EQ(Run().GetContinueGemsPrice(), 16);
    // One continue for an ad has been used: -1 sets no limit, 2 leaves one and 1 leaves none.
    // Those paid with gems do not count, or 2 would be used up as well.
    for (const auto& [allowed, possible] : {std::pair{-1, true}, {2, true}, {1, false}}) {
        Hub()->m_TweakablesManager->m_nWatchToContinueAllowedCount = allowed;
        EXPECT_EQ(Run().CanContinueForAds(), possible);
    }

    Run().StartNewRun();
    EXPECT_EQ(Run().GetContinueGemsPrice(), 4);
    // The limit is still 1 from the loop, so this holds only if a new run forgets the ads used.
    EXPECT_TRUE(Run().CanContinueForAds());
}
