#include "engine/core/Scenes.h"
#include "scenes/GameScenes.h"

void RegisterMainScene() {
    const std::vector<engine::Scenes::Step> steps{};
    engine::Scenes::Register("MainScene", steps);
}
