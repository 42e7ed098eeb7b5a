#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

#include <vector>

class cTapesDisplay;

/// Gives the tape of a perfect landing, and flies it across the HUD into its slot, on scaled time. It sits on the
/// picture itself, which is built active and at the start of its flight.
class cUiTapePickup final : public engine::Component {
public:
    void Play();

    engine::Ref<cTapesDisplay> m_TapeDisplay;
    engine::Ref<engine::Object> m_MovingTape;
    float m_fDuration = 0.5f;
    engine::Curve m_MoveCurve;
    /// Degrees.
    engine::Curve m_RotationCurve;
    engine::Curve m_ScaleCurve;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Arrive();
    void Reset();

    std::vector<engine::Ref<engine::Object>> m_TapeIcons;
    engine::Ref<engine::Object> m_TargetRectTransform;
    engine::Vec3 m_StartPosition{0};
    float m_fTimer = -1;
};
