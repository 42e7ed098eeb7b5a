#pragma once

#include "engine/core/Component.h"

#include <string_view>

class cGameManager;
class cSaveDataComponent_Player;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

/// Keeps the text beside it showing one kind of value. The super jump's kinds have no value of their own: they are
/// set through `cUIManager::UpdateText`.
class cTextUpdater final : public engine::Component {
public:
    enum class eText {
        NOT_SET = 0,
        INGAME_SCORE = 1,
        SETTINGS_MUSIC = 2,
        SETTINGS_REPLAYKIT = 3,
        NUM_UNLOCKED_CHARACTERS = 5,
        FREE_GEMS_DESCRIPTION = 6,
        INGAME_SUPER_JUMP_RATING = 7,
        CONTINUE_GEMS_PRICE = 8,
        HIGH_SCORE = 9,
        INGAME_SUPER_JUMP_SCORE = 10,
        INGAME_MULTIPLIER = 11,
        IN_GAME_SUPER_JUMP_FAIL_REMINDER = 12,
        SETTINGS_SFX = 13,
        COUNT = 14,
    };

    void UpdateText(std::string_view text);
    /// Does nothing before the component has started.
    void Refresh();

    // Set in the scene.
    eText m_TextType = eText::NOT_SET;
    /// Refreshes every frame.
    bool m_bUpdateEnabled = true;
    /// Registers with the UI manager under its kind.
    bool m_bAccesFromManager = false;
    /// Refreshes at its start and whenever its page is shown.
    bool m_bRefreshOnPageTransition = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { Refresh(); }

    void RefreshMultiplier();

    engine::Ref<engine::Text> m_Text;
    engine::Ref<cGameManager> m_GameManager;
    engine::Ref<cSaveDataComponent_Player> m_PlayerSaveData;

    // The multiplier follows the right edge of the score, which is its parent.
    engine::Ref<engine::Text> m_ParentText;
    engine::Ref<engine::RectTransform> m_RectTransform;
    int m_nPreviousMultiplier = -1;
};
