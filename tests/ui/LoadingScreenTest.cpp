/*
 * Follows the loading screen from its delay, during which the bar creeps forward, to the main
 * scene that replaces it.
 */
#include "ui/cLoadingScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/render/ShaderCollection.h"
#include "engine/ui/Slider.h"
#include "scenes/InterfaceScene.h"
#include "support/EngineTest.h"

using namespace engine;
using LoadingScreenTest = EngineTest;

TEST_F(LoadingScreenTest, FillsItsBarThroughTheDelayThenLoadsAndWarmsTheShadersOnce) {
    Scenes::Register("LoaderScene", {BuildLoadingScreen});
    // Steps that do nothing give the load a length without building a game.
    Scenes::Register("MainScene", std::vector<Scenes::Step>(8, [] {}));
    Scenes::Load("LoaderScene");
    const Ref<cLoadingScreen> loading = Object::Find<cLoadingScreen>();
    loading->m_DelayLoadingTime = 0.5f;
    const Ref<Slider> bar = loading->m_ProgressBar;
    // The bar starts at 0.025 and gains 0.2 over the delay of 0.5 s, so each frame of 0.125 s adds
    // 0.05.
    for (const float filled : {0.075f, 0.125f, 0.175f, 0.225f}) {
        RunFrames(1, 0.125f);
        EXPECT_FLOAT_EQ(bar->Value(), filled);
        EXPECT_EQ(bar->GetObject().IsActive(), filled == 0.225f) << "the first three frames are blank";
    }

    int warmUps = 0;
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames();
        // Counts frames that asked for a warm-up, over the load and some frames after it.
        warmUps += ShaderCollection::TakeRequests().empty() ? 0 : 1;
    }
    EXPECT_EQ(warmUps, 1);
    EXPECT_EQ(Scenes::Current(), "MainScene");
    // The reference reads as empty because the bar went with its scene.
    EXPECT_FALSE(bar);
}
