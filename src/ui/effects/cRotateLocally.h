#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

/// Spins its object, on scaled time.
class cRotateLocally final : public engine::Component {
public:
    engine::Vec3 m_EulerAnglePerSecond{0};

private:
    void OnUpdate() override;
};
