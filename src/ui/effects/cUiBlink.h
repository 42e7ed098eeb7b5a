#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

/// Blinks a text, on unscaled time.
class cUiBlink final : public engine::Component {
public:
    // Seconds shown, and seconds hidden.
    float m_fDisplayTime = 1;
    float m_fBlinkTime = 0.4f;
    /// Found on the same object when not set.
    engine::Ref<engine::Text> m_Text;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SetDisplaying(bool displaying);

    float m_fTimer = 0;
    bool m_bIsDisplaying = false;
};
