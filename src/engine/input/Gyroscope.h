#pragma once

#include "engine/core/Service.h"
#include "engine/math/Math.h"

namespace engine {

/// The device's gyroscope, as the host reports it. A desktop lies still.
class Gyroscope final : public Service {
public:
    /// Empty on a device that has none.
    static Ref<Gyroscope> OfDevice() { return Get<Gyroscope>().m_Fitted ? &Get<Gyroscope>() : nullptr; }

    void SetEnabled(bool enabled) { m_Enabled = enabled && m_Working; }
    bool IsEnabled() const { return m_Enabled; }
    /// Radians a second about each axis.
    Vec3 RotationRate() const { return m_Enabled ? m_Rate : Vec3(0); }

    // For the host
    bool m_Fitted = true;
    bool m_Working = true;
    Vec3 m_Rate{0};

private:
    bool m_Enabled = false;
};

} // namespace engine
