#pragma once

#include "game/progression/cCharacterManager.h"

class cLockerManager;

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

/// One television of the locker game, and the character that it holds. Its collider is on its own object.
class cLocker final : public engine::Component {
public:
    using cCharacterItem = cCharacterManager::cCharacterItem;

    enum class eState { CLOSED, PURCHASE_ATTEMPTED, WAITING_TO_OPEN, OPENING, OPEN, CLOSED_BY_PLAYER };

    /// Readies the locker for a new game.
    void RegisterLockerManager(cLockerManager& manager);
    void SetLockerContents(const cCharacterItem* character);
    const cCharacterItem* GetContent() const { return m_CharacterItem; }

    /// For the preview: shown, but not counted.
    void ShowContents();
    /// A tape went in.
    void OpenLocker();
    void CloseLocker(bool playSound);
    void CloseLockerByPlayer(bool playSound);
    bool IsLockerOpen() const { return m_State == eState::OPEN; }
    bool IsClosedByPlayer() const { return m_State == eState::CLOSED_BY_PLAYER; }
    /// Marks the television that the keys would play.
    void ShowChosen(bool chosen);

    /// Opens the door for a tape paid through the store, without showing or counting anything.
    void PurchaseItem();
    void OnPurchaseStart() {}
    void OnPurchaseSuccess();
    void OnPurchaseFailed();

    engine::Ref<engine::ParticleSystem> m_OpenEffect;
    /// Sticks out of an opened locker.
    engine::Ref<engine::Object> m_Tape;
    /// Active while the screen is on.
    engine::Ref<engine::Object> m_LockerContentsContainer;
    engine::Ref<engine::Animator> m_LockerAnimator;
    /// Shown round the television while it is chosen.
    engine::Ref<engine::Object> m_Choice;

private:
    static constexpr const char* m_OpenTrigger = "Open";

    void OnUpdate() override;

    eState m_State = eState::CLOSED;
    engine::Ref<cLockerManager> m_LockerManager;
    engine::Ref<engine::Object> m_LockerItem;
    const cCharacterItem* m_CharacterItem = nullptr;
    engine::Ref<engine::ParticleSystem> m_ItemParticleSystem;
};
