#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

/// Writes the number of the next stage in sprite digits, each time it becomes active.
class cInGameLevelTextHelper final : public engine::Component {
public:
    engine::Ref<engine::Object> m_LevelNumberObject;
    engine::Ref<engine::Object> m_LevelImage;
    engine::Ref<engine::Text> m_Text;

private:
    void OnEnable() override;
};
