#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}

/// The page on which the player chooses the graphics quality.
class cQualitySettingsScreen final : public engine::Component {
public:
    /// Applies and remembers the level that the slider shows.
    void SetNewQuality();

    /// Set in the scene; from 0, low, to 2, high.
    engine::Ref<engine::Slider> m_Slider;

private:
    void OnCreate() override;
};
