#pragma once

#include "engine/math/Math.h"

/// The device's gyroscope. A desktop lies still.
namespace engine::Gyroscope {

inline void SetEnabled(bool /*enabled*/) {}

/// Radians a second about each axis.
inline Vec3 RotationRate() {
    return Vec3(0);
}

} // namespace engine::Gyroscope
