/*
 * Lets the expert autopilot play one stage at several frame rates and expects the same perfect
 * jump from each.
 */
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "support/ScriptTest.h"

namespace {

class AutopilotTest : public ScriptTest, public testing::WithParamInterface<int> {
protected:
    AutopilotTest() : ScriptTest({.framesPerSecond = GetParam()}) {}
};

TEST_P(AutopilotTest, TheExpertPlaysAPerfectStageAtAnyFrameRate) {
    SkipTutorials();
    Play(R"(until buttons TITLE_SCREEN_PLAY
            press TITLE_SCREEN_PLAY
            autopilot expert
            until jump MOVING 120)");
    const cRunData& run = *Hub()->m_GameManager->m_RunData;
    const int scoreBefore = run.GetLiveScore();
    // With a multiplier of one, the score below could not show that it is applied.
    EXPECT_GT(run.m_nScoreMultiplier, 1);

    Play(R"(until state LEVEL_COMPLETE 20
            expect tapes == 1)");
    // The best take-off is worth 120 and its three tricks 25 each: 195 before the multiplier.
    EXPECT_EQ(run.GetLiveScore() - scoreBefore, (120 + 3 * 25) * run.m_nScoreMultiplier);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, AutopilotTest, testing::Values(20, 30, 60, 144));

} // namespace
