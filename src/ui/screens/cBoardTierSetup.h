#pragma once

#include "game/progression/cSnowboardUnlockManager.h"

class cGemsDisplay;

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

/// One tier's row in the board store: three boards to claim and to equip. It listens to its own buttons.
class cBoardTierSetup final : public engine::Component {
public:
    using eTier = cSnowboardUnlockManager::eTier;
    using eBoard = cSnowboardUnlockManager::eBoard;

    struct sBoardSetup {
        /// While locked.
        engine::Ref<engine::Object> m_LockIcon;
        engine::Ref<engine::Text> m_TextUnlockCriteria;
        /// While it can be claimed.
        engine::Ref<engine::Object> m_ExclamationMark;
        engine::Ref<engine::Object> m_ClaimButton;
        engine::Ref<engine::Text> m_TextReward;
        /// Once claimed, one of these two.
        engine::Ref<engine::Object> m_EquipButton;
        engine::Ref<engine::Object> m_EquippedButton;
        engine::Ref<engine::Text> m_TextName;
        /// Plain controls with no `cButton`: the row locks and unlocks them, not the page.
        engine::Ref<engine::Button> m_EquipButtonComponent, m_ClaimButtonComponent;
        /// The reward flies from here.
        engine::Ref<engine::RectTransform> m_GemIconRectTransform;
        /// Holds the board's model. The row sets its yaw to 90, and spins it about its own y once it is earned.
        engine::Ref<engine::Object> m_BoardHolder;
    };

    void RefreshBoardUI(eBoard board);
    void SetButtonsLocked(bool bLocked);
    void ClaimBoard(eBoard board);
    /// Leaves the store, unless its tutorial is running.
    void EquipBoard(eBoard board);

    void ClaimLeftButtonPressed() { ClaimBoard(eBoard::LEFT); }
    void ClaimMiddleButtonPressed() { ClaimBoard(eBoard::MIDDLE); }
    void ClaimRightButtonPressed() { ClaimBoard(eBoard::RIGHT); }
    void EquipLeftButtonPressed() { EquipPressed(eBoard::LEFT); }
    void EquipMiddleButtonPressed() { EquipPressed(eBoard::MIDDLE); }
    void EquipRightButtonPressed() { EquipPressed(eBoard::RIGHT); }

    /// Hides the store and returns to the title.
    static void LeaveStore();

    eTier m_Tier = eTier::BRONZE;
    /// These three are not needed for bronze, which is always open.
    engine::Ref<engine::Object> m_UnlockOverlay;
    engine::Ref<engine::Text> m_TextUnlockCriteria;
    engine::Ref<engine::Object> m_ExclamationMark;
    /// The page's counter, in delayed mode.
    engine::Ref<cGemsDisplay> m_GemDisplay;
    std::array<sBoardSetup, cSnowboardUnlockManager::BOARDS.size()> m_BoardSetup;
    /// Seconds for which equipping is ignored.
    float m_fGemClaimButtonDelay = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void RefreshTier();
    void EquipPressed(eBoard board);
    sBoardSetup& Slot(eBoard board) { return m_BoardSetup.at(static_cast<size_t>(board)); }

    engine::Ref<cSnowboardUnlockManager> m_UnlockManager;
};
