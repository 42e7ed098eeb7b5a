#pragma once

/// The device's vibration. A desktop has none, but the game still says where it would be felt.
namespace engine::Haptics {

enum class Pulse { SELECTION, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT, SUCCESS, WARNING, FAILURE };

inline void Play(Pulse /*pulse*/) {}

} // namespace engine::Haptics
