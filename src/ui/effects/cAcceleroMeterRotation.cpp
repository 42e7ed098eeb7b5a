/*
 * Sums the gyroscope's rotation rate into a clamped tilt and writes it to the object as local
 * Euler angles.
 */
#include "ui/effects/cAcceleroMeterRotation.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

using namespace engine;

void cAcceleroMeterRotation::OnCreate() {
    m_Gyro = Gyroscope::OfDevice();
    if (!m_Gyro)
        Log::Error("[cAcceleroMeterRotation] The variable 'm_Gyro' was not initalized! Disabling script...");
    // The later methods use both references unchecked, so the component goes no further without
    // them.
    if (!m_Gyro || !m_TransformItem)
        SetEnabled(false);
}

void cAcceleroMeterRotation::OnStart() {
    m_Gyro->SetEnabled(true);
    if (!m_Gyro->IsEnabled()) {
        Log::Error("[cAcceleroMeterRotation] Could not enable the Gyro! Disabling script...");
        SetEnabled(false);
    }
}

void cAcceleroMeterRotation::OnUpdate() {
    // The cut to Vec2 drops the turn about z. The running sum itself is clamped, so at 25 a rate
    // of 3 leads straight to 22.
    const Vec2 tilt = Vec2(m_GyroRotation - m_Gyro->RotationRate() * m_fGyroSensitivity);
    m_GyroRotation = {glm::clamp(tilt, m_MinMaxRotationAngle.x, m_MinMaxRotationAngle.y), 0};
    m_TransformItem->SetLocalEuler(m_GyroRotation);
}
