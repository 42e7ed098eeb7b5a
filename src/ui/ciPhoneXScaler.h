#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

/// Shrinks its object whenever it is shown on a tall screen, or on one with a cut-out at the top.
class ciPhoneXScaler final : public engine::Component {
public:
    /// Set in the scene; (0, 0) stands for the usual 0.83.
    engine::Vec2 m_iPhoneScale{0};

private:
    void OnEnable() override;
};
