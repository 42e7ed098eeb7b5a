#pragma once

#include "engine/core/Random.h"
#include "engine/math/Math.h"

struct cVector2Extensions {
    /// A number between `range.x` and `range.y`, both included.
    static float Random(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }
};
