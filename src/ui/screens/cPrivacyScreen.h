#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

/// The privacy page. It is laid out for one resolution, and scales itself to fit the interface's.
class cPrivacyScreen final : public engine::Component {
public:
    engine::Vec3 m_InitialResScale{640, 1136, 1};

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Vec2 m_CanvasScale{0};
    engine::Vec3 m_NewScale{0};
};
