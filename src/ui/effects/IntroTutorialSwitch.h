#pragma once

#include "engine/core/Component.h"

/// Shows one of two objects each time it becomes active, by whether the stage is one of a new player's two lessons,
/// which have no number.
class IntroTutorialSwitch final : public engine::Component {
public:
    engine::Ref<engine::Object> m_DuringTutorial;
    engine::Ref<engine::Object> m_Otherwise;

private:
    void OnEnable() override;
};
