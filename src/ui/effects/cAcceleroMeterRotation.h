#pragma once

#include "engine/core/Component.h"
#include "engine/input/Gyroscope.h"
#include "engine/math/Math.h"

/// Tilts an object as the device is turned. Without an object or a gyroscope it disables itself.
class cAcceleroMeterRotation final : public engine::Component {
public:
    engine::Ref<engine::Object> m_TransformItem;
    /// Degrees.
    engine::Vec2 m_MinMaxRotationAngle{-25, 25};

private:
    static constexpr float m_fGyroSensitivity = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Gyroscope> m_Gyro;
    engine::Vec3 m_GyroRotation{0};
};
