/*
 * Sets component order and registers both scenes before loading one.
 */
#include "scenes/GameScenes.h"

#include "engine/core/Scenes.h"

void LaunchGame() {
    SetComponentOrder();
    RegisterLoaderScene();
    RegisterMainScene();
    engine::Scenes::Load("LoaderScene");
}
