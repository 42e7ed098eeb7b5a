#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

/// A colour over time from 0 to 1. Keys rise in time; without any it is opaque white.
struct Gradient {
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    Color Evaluate(float time) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

} // namespace engine
