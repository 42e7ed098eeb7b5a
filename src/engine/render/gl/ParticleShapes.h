#pragma once

#include "engine/effects/ParticleSettings.h"

namespace engine {

/// A flat particle, one unit across. Shapes are triangles rather than pictures, so they need no texture.
struct ParticleShape {
    struct Corner {
        Vec2 place;
        float alpha = 1;
    };

    static const ParticleShape& Of(ParticleSettings::Shape shape);

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

} // namespace engine
