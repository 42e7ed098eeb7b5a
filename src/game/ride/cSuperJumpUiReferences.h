#pragma once

#include "engine/core/Component.h"

#include <memory>

class MeterZones;
class cScalableUiObject;
class cUiBlink;
class cUiConfetti;

namespace engine {
class Material;
}

/// Sits on the root of the super jump's page, and names the widgets that the jump drives.
class cSuperJumpUiReferences final : public engine::Component {
public:
    engine::Ref<cScalableUiObject> m_CheerTextScaler;
    engine::Ref<cScalableUiObject> m_ScoreTextScaler;
    engine::Ref<cUiBlink> m_TapToJumpBlink;
    engine::Ref<engine::Object> m_FailReminder;
    engine::Ref<engine::Object> m_SwipeArrowTransform;
    engine::Ref<cScalableUiObject> m_SwipeImage;
    engine::Ref<cUiConfetti> m_Confetti;

    engine::Ref<engine::Object> m_AngleMeter;
    /// Points straight up when it is not turned.
    engine::Ref<engine::Object> m_NeedleTransform;
    engine::Ref<cScalableUiObject> m_AngleMeterScaling;
    engine::Ref<MeterZones> m_MeterZonesRenderer;
    /// The renderer's own copy, made at creation.
    std::shared_ptr<engine::Material> m_MeterZonesMaterial;

private:
    void OnCreate() override;
};
