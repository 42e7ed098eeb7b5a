#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// Pops an element in by scale, may hold it, and pops it out again, all on unscaled time.
class cScalableUiObject final : public engine::Component {
public:
    enum class eScaleState { NONE, UP, DOWN, DELAY };
    /// The kinds that can be found through the UI manager.
    enum class eScalableUiElement { UNREGISTERED, STAGE_NUMBER, ANGLE_METER };

    /// Starts from the small scale, whatever was going on.
    void ScaleUp();
    /// Starts from the full scale, whatever was going on.
    void ScaleDown();

    eScaleState GetState() const { return m_ScaleState; }
    /// Leaves the timer and the scale as they are.
    void SetState(eScaleState state) { m_ScaleState = state; }
    /// How far the present state has come, 0..1; 1 at rest.
    float GetStatePercent() const;

    // Set in the scene. Times are seconds; curves run from 0 to 1 and may overshoot.
    eScalableUiElement m_ElementType = eScalableUiElement::UNREGISTERED;
    /// What is scaled; the component's own rectangle when not set.
    engine::Ref<engine::RectTransform> m_ElementTransform;
    bool m_ActivateSelfBeforeUpscale = true;
    float m_fUpscaleValue = 1;
    float m_fUpscaleTime = 0.5f;
    engine::Curve m_UpscaleCurve{{0, 0, 0, 3}, {0.55f, 1.15f}, {1, 1}};
    bool m_bDownscaleAfterUpscale = true;
    float m_fUpToDownscaleDelay = 1;
    float m_fDownscaleValue = 0;
    float m_fDownscaleTime = 0.5f;
    engine::Curve m_DownscaleCurve{{0, 0}, {0.35f, -0.08f}, {1, 1, 3.5f, 0}};
    bool m_DeactivateSelfAfterDownscale = true;
    /// The element's label, for its users to fill.
    engine::Ref<engine::Text> m_Text;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Enter(eScaleState state);
    float Duration(eScaleState state) const;
    engine::Object& Element() const;
    void SetScale(float scale) const;
    void SetObjectsActive(bool active) const;

    float m_Timer = 0;
    eScaleState m_ScaleState = eScaleState::NONE;
};
