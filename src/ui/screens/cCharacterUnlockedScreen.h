#pragma once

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

    engine::Ref<engine::Text> m_TeamName;
    /// The rider's feet are 260 of its units below this.
    engine::Ref<engine::Object> m_CharacterModelContainer;
    float m_CharacterScale = 150;

private:
    void OnEnable() override;
    void ShowModel();

    const cCharacterManager::cCharacterItem* m_DisplayedItem = nullptr;
    engine::Ref<engine::Object> m_Model;
};
