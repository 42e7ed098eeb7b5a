#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}

/// Stands beside an `engine::Slider`, so that its page can lock it and find it by id.
class cSlider final : public engine::Component {
public:
    enum class eSlider { NOT_SET, GRAPHICS_QUALITY, COUNT };

    void SetInteractable(bool interactable);
    /// Hears every change; no slider acts before its page is left.
    void SliderValueChanged(float /*value*/) {}

    // Set in the scene.
    eSlider m_Slider = eSlider::NOT_SET;
    bool m_bAccessSliderGlobally = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Slider& Control();

    engine::Ref<engine::Slider> m_SliderComponent;
};
