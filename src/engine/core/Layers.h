#pragma once

#include <cstdint>

/// An object lies on one of 32 layers. Cameras and ray casts choose among them by a mask.
namespace engine::Layers {

using Mask = std::uint32_t;

inline constexpr int DEFAULT = 0;
inline constexpr int UI = 5;
inline constexpr Mask ALL = ~Mask{0};

constexpr Mask MaskOf(int layer) {
    return Mask{1} << layer;
}

} // namespace engine::Layers
