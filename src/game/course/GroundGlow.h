#pragma once

namespace engine {
class MeshRenderer;
}

/// The ground of the `CGI` theme, which lights up where the rider has been.
namespace GroundGlow {

/// How much of the way to fully lit a tile gets in a second.
inline constexpr float RATE = 2.0f;

/// Colours one tile, from unlit at 0 to fully lit at 1, without touching the material that it shares.
void Apply(engine::MeshRenderer& tile, float amount);

} // namespace GroundGlow
