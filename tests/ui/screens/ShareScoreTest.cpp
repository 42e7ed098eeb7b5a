#include "engine/core/Object.h"
#include "engine/render/Screenshots.h"
#include "engine/text/Text.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "support/ScriptTest.h"
#include "ui/screens/cResultsScreen.h"

using namespace engine;
using ShareScoreTest = ScriptTest;

TEST_F(ShareScoreTest, ThePictureShowsTheWholeScoreEvenWhileItIsStillCountingUp) {
    SkipTutorials();
    Play(R"(until buttons TITLE_SCREEN_PLAY
            press TITLE_SCREEN_PLAY
            until buttons CONTINUE_SCREEN_EXIT
            press CONTINUE_SCREEN_EXIT
            until buttons GAME_RESULT_SHARE)");
    const std::string score = std::to_string(ToInt(Hub()->m_GameManager->m_RunData->m_fScore));
    const Ref<Text> label = Object::Find<cResultsScreen>()->m_FinalScoreText;
    ASSERT_NE(label->GetText(), score);

    std::string pictured;
    Screenshots::SetSource([&] {
        pictured = label->GetText();
        return Texture(1, 1);
    });
    Play("press GAME_RESULT_SHARE\nuntil overlay share 1");
    EXPECT_EQ(pictured, score);
}
