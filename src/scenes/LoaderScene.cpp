/*
 * Registers the loader scene as three steps: the hub, then the saved state, then the loading
 * screen.
 */
#include "engine/core/Scenes.h"
#include "scenes/FlowScene.h"
#include "scenes/GameScenes.h"
#include "scenes/InterfaceScene.h"
#include "scenes/ProgressionScene.h"

void RegisterLoaderScene() {
    const std::vector<engine::Scenes::Step> steps{
        BuildHub,
        BuildSavedState,
        BuildLoadingScreen,
    };
    engine::Scenes::Register("LoaderScene", steps);
}
