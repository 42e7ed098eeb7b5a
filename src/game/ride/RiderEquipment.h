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
/// Builds that board under a character's feet, keeping its shadow as `KeepShadowAtLow` does.
engine::Object& HangEquippedBoard(const cPlayerSetup& character);
/// A rider's shadow is how a player reads the height of a jump, so it stays at the lowest quality level, where no
/// other shadow does. For a character or a board, and all that it carries.
void KeepShadowAtLow(engine::Object& rider);

/// How a board sounds on a theme's ground.
struct GroundSounds {
    /// Nothing for a theme that has no sounds of its own.
    static std::optional<GroundSounds> Of(eEnvironmentThemes theme);

    cAudioManager::eSound riding;
    cAudioManager::eSound landing;
};
