#pragma once

#include "game/course/eEnvironmentThemes.h"
#include "game/flow/cAudioManager.h"

#include <optional>

class cPlayerSetup;

namespace engine {
class Object;
}

// What the rider on the course and the rider in the super jump have in common.

/// The saved code of the board that the player has chosen.
int EquippedBoardCode();
/// Builds that board under a character's feet.
engine::Object& HangEquippedBoard(const cPlayerSetup& character);

/// How a board sounds on a theme's ground.
struct GroundSounds {
    /// Nothing for a theme that has no sounds of its own.
    static std::optional<GroundSounds> Of(eEnvironmentThemes theme);

    cAudioManager::eSound riding;
    cAudioManager::eSound landing;
};
