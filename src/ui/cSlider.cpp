/*
 * Seeds the graphics slider with the current quality on each enable and passes locking on to the
 * engine's slider.
 */
#include "ui/cSlider.h"

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/flow/cMasterManager.h"

void cSlider::OnCreate() {
    Control().m_OnValueChanged.Add(this, &cSlider::SliderValueChanged);
}

void cSlider::OnEnable() {
    if (m_Slider == eSlider::GRAPHICS_QUALITY)
        Control().SetValue(static_cast<float>(Hub()->m_CurrentQuality));
}

void cSlider::SetInteractable(bool interactable) {
    Control().SetInteractable(interactable);
}

engine::Slider& cSlider::Control() {
    // Looked up on first use, so SetInteractable need not wait for OnCreate.
    if (!m_SliderComponent)
        m_SliderComponent = GetObject().Get<engine::Slider>();
    return *m_SliderComponent;
}
