#pragma once

#include "engine/math/Math.h"
#include "game/progression/cCharacterManager.h"

namespace engine {
class Text;
} // namespace engine

/// Shows off the character that the player has just won or bought.
class cCharacterUnlockedScreen final : public engine::Component {
public:
    static constexpr const char* m_DEFAULT_UNLOCK_ANIM = "idle_regular_unlock";
    static constexpr const char* m_DEFAULT_UNLOCK_IDLE_ANIM = "boarding_idle";
    static constexpr const char* m_PREMIUM_UNLOCK_ANIM = "idle_box_unlock";
    static constexpr const char* m_PREMIUM_UNLOCK_IDLE_ANIM = "idle_box_unlock_loop";

    /// Of the rider's feet, in the container.
    static constexpr engine::Vec3 MODEL_POSITION{0, -260, -150};

    engine::Ref<engine::Text> m_TeamName;
    engine::Ref<engine::Object> m_CharacterModelContainer;
    float m_CharacterScale = 150;

private:
    void OnEnable() override;
    void ShowModel();

    const cCharacterManager::cCharacterItem* m_DisplayedItem = nullptr;
    engine::Ref<engine::Object> m_Model;
};
