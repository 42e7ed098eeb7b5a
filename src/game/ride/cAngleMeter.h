#pragma once

#include "engine/core/Component.h"

#include <memory>

class cScalableUiObject;

namespace engine {
class Material;
}

/// The quarter-circle meter that decides the super jump's landing. Its needle sinks from 90 degrees to 0. The green
/// zone reaches from 0 up to an angle drawn for each jump, and has the gold band in its middle.
class cAngleMeter final : public engine::Component {
public:
    static constexpr float MIN_ANGLE = 0;
    static constexpr float MAX_ANGLE = 90;

    // What `Evaluate` answers.
    static constexpr int MISSED = 0;
    static constexpr int GREEN = 1;
    static constexpr int GOLD = 2;

    /// Takes the widgets from the jump's page.
    void Initialize();
    /// Draws this jump's zones from the stage's settings.
    void Setup();
    /// Puts the needle at this share of its travel, 1 being the top.
    void SetPercent(float percent, int direction);
    /// Swings the needle to and fro by itself, for one frame.
    void TickNeedle();
    /// Rates the needle where it stands. An edge belongs to the better zone.
    int Evaluate() const;
    void SetVisibility(bool visible);
    float GetAngle() const { return m_NeedleAngle; }

    float m_GreenZoneAngle = 30;
    float m_GoldAngleMin = 0;
    /// The gold band's share of the green zone.
    float m_GoldPercent = 0;

private:
    void TurnNeedle();

    /// Degrees a second.
    float m_NeedleSpeed = 90;
    float m_NeedleAngle = 0;
    int m_NeedleDirection = 1;

    engine::Ref<engine::Object> m_UiMeter;
    engine::Ref<engine::Object> m_UiNeedle;
    std::shared_ptr<engine::Material> m_UiMeterZonesMaterial;
    engine::Ref<cScalableUiObject> m_AngleMeterScaling;
    int m_nGreenMaxId = -1;
    int m_nYellowMinId = -1;
    int m_nYellowMaxId = -1;
};
