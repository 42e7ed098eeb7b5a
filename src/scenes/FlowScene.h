#pragma once

class cDifficultyManager;

/// The hub. It is part of the loader scene, and lasts from there on.
void BuildHub();

/// The tunable values, the difficulty, the game manager with the audio listener, input, the back key and audio.
void BuildGameFlow();

/// The camera of the course and the super jump.
void BuildGameCamera();

/// The rider's platform behind the title page, with a camera of its own.
void BuildTitleScene();

/// Fills in how fast and how crowded each stage is.
void TuneDifficulty(cDifficultyManager& difficulty);
