#include "engine/core/Scenes.h"
#include "scenes/GameScenes.h"

void RegisterLoaderScene() {
    const std::vector<engine::Scenes::Step> steps{};
    engine::Scenes::Register("LoaderScene", steps);
}
