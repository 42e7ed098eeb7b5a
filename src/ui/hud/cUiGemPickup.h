#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

class cGemsDisplay;

/// Flies a gem across the HUD into its counter, on scaled time. It sits on the picture itself, which is built
/// active and at the start of its flight.
class cUiGemPickup final : public engine::Component {
public:
    /// Starts the flight afresh. The counter gains twice `amount` on arrival, as every gem of a run is doubled.
    void Play(int amount);

    engine::Ref<cGemsDisplay> m_GemDisplay;
    engine::Ref<engine::Object> m_MovingGem;
    engine::Ref<engine::Object> m_TargetPosition;
    float m_fDuration = 0.5f;
    engine::Curve m_MoveCurve;
    engine::Curve m_ScaleCurve;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Reset();

    engine::Vec3 m_StartPosition{0};
    float m_fTimer = 0;
    int m_Value = 0;
};
