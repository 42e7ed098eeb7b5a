#pragma once

#include "engine/math/Math.h"

namespace engine {

/// One colour of a model: fixed, or in part whatever the material holds as "_Top" and "_Bottom".
struct Swatch {
    Vec4 rgba{1.0f};
    float topShare = 0.0f;
    float bottomShare = 0.0f;

    static Swatch Mix(const Swatch& a, const Swatch& b, float t) {
        return {glm::mix(a.rgba, b.rgba, t), glm::mix(a.topShare, b.topShare, t),
                glm::mix(a.bottomShare, b.bottomShare, t)};
    }
};

} // namespace engine
