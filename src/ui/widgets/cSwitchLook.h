#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Panel;
class RectTransform;
class Text;
} // namespace engine

/// Slides a switch's knob to the side that its label calls for, "on" or anything else; the label takes the other.
class cSwitchLook final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> m_State;
    engine::Ref<engine::Panel> m_Track;
    engine::Ref<engine::RectTransform> m_Knob;
    engine::Color m_OnColor, m_OffColor;

private:
    void OnEnable() override { m_bSettled = false; }
    void OnLateUpdate() override;

    /// From 0, off, to 1, on.
    float m_fPosition = 0;
    /// The switch has been seen since its page appeared, so it moves rather than jumps.
    bool m_bSettled = false;
};
