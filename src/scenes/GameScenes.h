#pragma once

/// Registers both scenes and loads the loader, which goes on to the main scene by itself. Needs a running engine.
void LaunchGame();

/// Says which components are created, started and updated first and last.
void SetComponentOrder();
/// The loading screen, and the managers that must have started before the main scene is created.
void RegisterLoaderScene();
void RegisterMainScene();
