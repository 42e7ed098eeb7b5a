#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

class cUI_3D_ObjectSetup;

namespace engine {
class RectTransform;
}

/// One pooled gem that flies from a source to a counter, on unscaled time, and makes it count up. Its object has a
/// rectangle, and hangs under the target while it flies.
class cUI_3D_Object final : public engine::Component {
public:
    enum class eType {
        NOT_SET,
        SNOWBOARD_STORE_GEMS,
        PREMIUM_GACHA_GEMS,
        TUTORIAL_PREMIUM_CHARACTER_INFO,
        TITLE_SCREEN_FREE_GEMS
    };
    enum class eStage { EXPAND, DELAY, MOVE_TO_TARGET, DONE };

    /// The premium tutorial's gems are shared among at most this many icons.
    static constexpr int MAX_TUTORIAL_ICONS = 15;

    void Initialise(cUI_3D_ObjectSetup& objectSetup);
    /// From a point in the world.
    void Show(engine::Vec3 sourcePosition, float fDelay);
    void Show(engine::Ref<engine::RectTransform> sourceTransform, float fDelay);
    /// From wherever it started last.
    void Show(float fDelay);

    eType m_Type = eType::NOT_SET;
    /// Seconds of flight, after the burst.
    float m_fAnimationTime = 0.5f;
    engine::Curve m_PositionCurve, m_ScaleCurve;
    engine::Curve m_ExpandCurve, m_ExpandScale;
    engine::Ref<engine::Object> m_ObjectToScale;

private:
    void OnUpdate() override;
    void OnDisable() override;

    /// Such icons scatter from their source before they fly.
    bool IsBurstKind() const;
    void UpdateDelay(float step);
    void UpdateExpand(float step);
    void UpdateFlight(float step);
    void Arrive() const;
    void Finish();
    void SetSize(float factor) const;

    engine::Ref<cUI_3D_ObjectSetup> m_ObjectSetup;
    engine::Ref<engine::RectTransform> m_TargetRectTransform;
    engine::Ref<engine::RectTransform> m_SourceRectTransfrom;
    engine::Ref<engine::RectTransform> m_TransformToAnimate;
    engine::Ref<engine::Object> m_OriginalParent;
    engine::Vec3 m_SourceVectorPosition{0};
    engine::Vec3 m_MainSourceVectorPosition{0};
    engine::Vec3 m_TargetVectorPosiiton{0};
    /// How far the flight bows sideways.
    engine::Vec3 m_RandomOffset{0};
    engine::Vec3 m_InitialScale{1};
    float m_fTimer = 0;
    float m_fDelay = 0;
    eStage m_Stage = eStage::DONE;
};
