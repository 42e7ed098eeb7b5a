#pragma once

#include "engine/animation/Animatable.h"
#include "engine/core/Component.h"

namespace engine {

/// Acts on the graphics and controls of its object and of everything below it. Clips can drive "alpha".
class CanvasGroup final : public Component, public Animatable {
public:
    bool SetAnimated(std::string_view property, const Vec4& value) override {
        if (property == "alpha")
            m_Alpha = value.x;
        return property == "alpha";
    }

    /// Models and particles cannot fade; they vanish at 0.
    float m_Alpha = 1;
    /// Drains the colours, up to 1.
    float m_Greyness = 0;
    /// When off, controls still stop touches but do not answer them.
    bool m_bInteractable = true;
};

} // namespace engine
