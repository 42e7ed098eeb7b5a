#pragma once

#include "engine/core/Assets.h"
#include "engine/math/Math.h"

namespace drive {

/// The main scene has started.
bool HasGameLoaded();
/// The rider is on the mountain or in the super jump, and time is running.
bool IsRiding();
/// Throws if there has been a fault, if a balance is one that no play should lead to, if a gate can be passed
/// that the arrow and the miss check do not follow, or if a modal sheet takes touches under something drawn over it.
void RequireSoundGame();

/// All the fields that docs/DRIVER.md lists.
engine::Json ReadStatus();
/// Throws for an unknown name.
engine::Json ReadField(const std::string& name);

/// The game's camera shows this point of the world.
bool IsOnScreen(engine::Vec3 point);

struct PressableButton {
    std::string name;
    engine::Vec2 centre;
};

constexpr std::string_view PLAY_BUTTON = "TITLE_SCREEN_PLAY";

/// What a touch could press now, on the canvas drawn on top where it lies: nothing that is drawn over.
std::vector<PressableButton> PressableButtons();

} // namespace drive
