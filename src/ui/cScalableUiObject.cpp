/*
 * Scales a UI element up and down with a countdown timer and two curves. ScaleUp and ScaleDown
 * enter a state and set its starting scale; OnUpdate then moves the scale along until the timer is
 * 0. An upscale may pass through DELAY into a downscale by itself. Time is unscaled, so the game's
 * time scale does not affect it.
 */
#include "ui/cScalableUiObject.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/cMasterManager.h"
#include "ui/cUIManager.h"

using namespace engine;

void cScalableUiObject::OnCreate() {
    if (!m_ElementTransform)
        m_ElementTransform = GetObject().Get<RectTransform>();
    if (m_ElementType != eScalableUiElement::UNREGISTERED)
        Hub()->m_UIManager->RegisterScalableUiObject(this);
}

void cScalableUiObject::ScaleUp() {
    if (m_ActivateSelfBeforeUpscale)
        SetObjectsActive(true);
    Enter(eScaleState::UP);
    SetScale(m_fDownscaleValue);
}

void cScalableUiObject::ScaleDown() {
    Enter(eScaleState::DOWN);
    SetScale(m_fUpscaleValue);
}

float cScalableUiObject::GetStatePercent() const {
    const float duration = Duration(m_ScaleState);
    // With 0.1 of 0.4 seconds left this is 0.75. A state without duration counts as complete,
    // which also avoids dividing by zero.
    return duration > 0 ? 1 - m_Timer / duration : 1;
}

void cScalableUiObject::OnUpdate() {
    if (m_ScaleState == eScaleState::NONE)
        return;
    m_Timer = std::max(0.0f, m_Timer - Time::UnscaledDelta());
    const bool over = m_Timer == 0;

    if (m_ScaleState == eScaleState::DELAY) {
        if (over)
            ScaleDown();
    } else if (m_ScaleState == eScaleState::DOWN) {
        // Runs before the state is left, because GetStatePercent depends on it. The final scale is
        // what the curve gives at 1, whereas an upscale ends on m_fUpscaleValue whatever its curve
        // says.
        SetScale(LerpUnclamped(m_fUpscaleValue, m_fDownscaleValue, m_DownscaleCurve.Evaluate(GetStatePercent())));
        if (over)
            Enter(eScaleState::NONE);
        if (over && m_DeactivateSelfAfterDownscale)
            SetObjectsActive(false);
    } else if (over) {
        SetScale(m_fUpscaleValue);
        Enter(m_bDownscaleAfterUpscale ? eScaleState::DELAY : eScaleState::NONE);
    } else {
        // Unclamped, so a curve may overshoot: from 0.5 to 1, a curve value of 1.2 gives 1.1.
        SetScale(LerpUnclamped(m_fDownscaleValue, m_fUpscaleValue, m_UpscaleCurve.Evaluate(GetStatePercent())));
    }
}

void cScalableUiObject::Enter(eScaleState state) {
    m_ScaleState = state;
    m_Timer = Duration(state);
}

float cScalableUiObject::Duration(eScaleState state) const {
    // Indexed by the enumerator's value, so the order here must match eScaleState; at() throws for
    // a state beyond the end.
    const std::array durations{0.0f, m_fUpscaleTime, m_fDownscaleTime, m_fUpToDownscaleDelay};
    return durations.at(static_cast<size_t>(state));
}

Object& cScalableUiObject::Element() const {
    return m_ElementTransform ? m_ElementTransform->GetObject() : GetObject();
}

void cScalableUiObject::SetScale(float scale) const {
    Element().SetLocalScale(Vec3(scale));
}

void cScalableUiObject::SetObjectsActive(bool active) const {
    GetObject().SetActive(active);
    Element().SetActive(active);
}
