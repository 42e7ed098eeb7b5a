/*
 * Launches the whole game and checks the title scene through its start manager. One test asks for
 * the platform again and counts its tiles, the other takes the free gift from hidden to opened.
 */
#include "game/flow/cGameStartManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/flow/cGlobalData.h"
#include "support/GameTest.h"

using namespace engine;
using TitleSceneTest = GameTest;

TEST_F(TitleSceneTest, ThePlatformIsRebuiltWholeWithItsCliffsBehind) {
    LaunchSeasoned();
    Hub()->m_GameStartManager->GeneratePlatform();

    // Heights are exact float keys, so a tile slightly off makes an entry of its own and fails;
    // 283 + 23 + 55 is 361 tiles in all.
    std::map<float, int> tilesByHeight;
    for (const Object* child : Hub()->m_GameStartManager->GetObject().Children())
        if (child->Name() == "PlatformTileHolder")
            for (const Object* tile : child->Children())
                ++tilesByHeight[tile->LocalPosition().y];
    EXPECT_EQ(tilesByHeight, (std::map<float, int>{{0, 241 + 42}, {1, 23}, {2, 55}}));
}

TEST_F(TitleSceneTest, TheGiftWaitsForTheTutorialsAndOpensOnATap) {
    Launch();
    cGameStartManager& title = *Hub()->m_GameStartManager;
    Clock::Skip(7 * 86400);
    // Each pass looks before it writes its key, so the gift must still be hidden with one tutorial
    // done. A pause and resume follows each write, so the gift can catch up there.
    for (const char* tutorial :
         {cGlobalData::PREFS_KEY_INTRO_POINTS_TUTORIAL_COMPLETE, cGlobalData::PREFS_KEY_JUMP_TUTORIAL_COMPLETE}) {
        EXPECT_FALSE(title.m_FreeGiftSpawn->IsActive());
        Prefs::SetInt(tutorial, 1);
        m_Engine->SetPaused(true);
        m_Engine->SetPaused(false);
    }
    ASSERT_TRUE(title.m_FreeGiftSpawn->IsActive());

    Input::Press(Vec2(title.m_Camera->WorldToScreen(title.m_FreeGiftSpawn->Position() + UP * 0.3f)));
    RunFrames();
    EXPECT_EQ(Game().m_State, eState::FREE_GIFT_DISPLAY);
}
