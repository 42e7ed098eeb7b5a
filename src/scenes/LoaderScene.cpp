#include "engine/core/Scenes.h"
#include "scenes/FlowScene.h"
#include "scenes/GameScenes.h"
#include "scenes/InterfaceScene.h"

void RegisterLoaderScene() {
    const std::vector<engine::Scenes::Step> steps{
        BuildHub,
        BuildLoadingScreen,
    };
    engine::Scenes::Register("LoaderScene", steps);
}
