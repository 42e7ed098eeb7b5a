#pragma once

#include "engine/effects/Gradient.h"
#include "engine/math/Curve.h"

#include <memory>

namespace engine {

struct Mesh;

/// What a `ParticleSystem` emits. docs/MODELS.md explains each value; a `Vec2` is a range to draw from.
struct ParticleSettings {
    enum class Shape { DISC, SOFT, SQUARE, DIAMOND, TRIANGLE, STAR, SPARKLE, RING, FLAKE, PETAL, WINGS, STREAK, COUNT };

    // When
    float rate = 0;
    float perUnit = 0;
    float burst = 0;
    float duration = 1;
    float delay = 0;
    bool loop = true;
    bool autoPlay = true;
    bool prewarm = false;
    bool unscaled = false;
    int maxParticles = 100;

    // Where
    Vec3 area{0};
    Vec3 offset{0};
    float radius = 0;
    bool local = false;
    bool upright = false;
    bool wrap = false;

    // How they move
    Vec3 direction = UP;
    float spread = 0;
    Vec2 speed{0};
    Vec2 outward{0};
    float inherit = 0;
    float gravity = 0;
    float drag = 0;
    Vec3 wind{0};
    float wander = 0;
    Vec2 angle{0};
    Vec2 spin{0};
    Vec2 flutter{0};

    // How they look
    Vec2 life{1};
    Vec2 size{0.1f};
    Curve sizeOverLife{{0, 1}};
    std::vector<Color> colors{Color()};
    Gradient colorOverLife;
    Shape shape = Shape::DISC;
    /// Takes the place of `shape`.
    std::shared_ptr<const Mesh> mesh;
    float stretch = 0;
    bool flat = false;
    bool additive = false;
};

} // namespace engine
