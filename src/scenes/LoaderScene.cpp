#include "engine/core/Scenes.h"
#include "scenes/FlowScene.h"
#include "scenes/GameScenes.h"

void RegisterLoaderScene() {
    const std::vector<engine::Scenes::Step> steps{
        BuildHub,
    };
    engine::Scenes::Register("LoaderScene", steps);
}
