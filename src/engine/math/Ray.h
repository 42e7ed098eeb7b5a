/*
 * A start and a unit direction, so `At` measures true distance.
 */
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction = FORWARD;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

} // namespace engine
