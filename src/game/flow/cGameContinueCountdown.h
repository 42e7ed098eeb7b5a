#pragma once

#include "engine/core/Component.h"

class cScalableUiObject;

namespace engine {
class Text;
}

/// Counts a frozen ride back in on unscaled time: ready, 3, 2, 1, go. It starts whenever its page is shown,
/// lets the ride go on at "go", and hides the page a moment later.
class cGameContinueCountdown final : public engine::Component {
public:
    /// Starts from the full length, also in the middle of a countdown.
    void Begin();
    void UpdateText();
    void End();
    /// Lets no frame count for more than one at the target frame rate, so that a hitch skips no number.
    void SetupTargetDeltaTime();

    // Set in the scene.
    engine::Ref<engine::Text> m_CountdownText;
    engine::Ref<cScalableUiObject> m_CountdownScaling;
    /// The number that the count starts from.
    float m_fCountdownTime = 3.0f;
    /// Seconds of lead-in before it.
    float m_fCountdownDelay = 1.0f;

private:
    /// Numbers per second.
    static constexpr float m_Speedup = 1.8f;

    void OnEnable() override;
    void OnUpdate() override;

    void PopIn(float upTime, float holdTime, float downTime);

    float m_fCounter = 0.0f;
    int m_nLastWholeNumber = -1;
    bool m_bCanCallEndFunc = false;
    float m_fAppTargetDeltaTime = 1.0f / 30.0f;
};
