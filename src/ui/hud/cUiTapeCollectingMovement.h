#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

class cGemsDisplay;
class cScalableUiObject;
class cTapesDisplay;

/// Pops up a tape or a gem, and flies it to the tape counter's next slot while it shrinks. The
/// `cScalableUiObject` on the same object sets the pace.
class cUiTapeCollectingMovement final : public engine::Component {
public:
    void Collect(int amount);

    /// Progress of the flight over the shrinking.
    engine::Curve m_MovementCurve;
    engine::Ref<cTapesDisplay> m_TapesDisplay;
    /// When set, the picture is a gem, and this is the counter it feeds.
    engine::Ref<cGemsDisplay> m_GemDisplay;

private:
    void OnCreate() override { Initialize(); }
    void OnUpdate() override;
    void Initialize();
    void AddItem();

    engine::Ref<cScalableUiObject> m_ScalableObject;
    engine::Vec3 m_TargetPosition{0};
    engine::Vec3 m_OriginalWorldPosition{0};
    engine::Vec3 m_OriginalLocalPosition{0};
    engine::Quat m_OriginalRotation{1, 0, 0, 0};
    float m_OriginalScale = 1;
    bool m_bTapeAdded = false;
    int m_AddAmount = 0;
    bool m_Initialized = false;
};
