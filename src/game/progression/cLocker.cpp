/*
 * Runs one television: it holds a character, shows that character's model and keeps the state that
 * tells whether it can be played. The locker manager registers it, fills it, opens it and closes
 * it, and an opened television reports its character back so that the manager can count it and
 * move the game on. A purchase takes a separate path, in which the store's callbacks change only
 * the state and the shared waiting flag.
 */
#include "game/progression/cLocker.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/effects/ParticleSystem.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/DisplayModels.h"
#include "game/progression/cLockerManager.h"
#include "game/progression/cVantStoreManager.h"

using namespace engine;

namespace {

// Where a character's model sits in the container, along z, and how large it is.
struct sIconPlacement {
    float m_Depth;
    float m_Scale;
};

constexpr sIconPlacement PLAIN_HEAD{-0.02f, 0.9f};
constexpr sIconPlacement LARGE_HEAD{-0.12f, 0.75f};

} // namespace

// One step per update, so a paid television counts as open on the second update after the purchase
// succeeds.
void cLocker::OnUpdate() {
    if (m_State == eState::WAITING_TO_OPEN)
        m_State = eState::OPENING;
    else if (m_State == eState::OPENING)
        m_State = eState::OPEN;
}

void cLocker::RegisterLockerManager(cLockerManager& manager) {
    m_State = eState::CLOSED;
    m_LockerManager = manager;
    m_OpenEffect->GetObject().SetActive(false);
    DisplayModels::Remove(m_LockerItem);
}

void cLocker::SetLockerContents(const cCharacterItem* character) {
    // Contents change several times in a game, so the former model goes first or models would pile
    // up. The character must not be null.
    DisplayModels::Remove(m_LockerItem);
    m_CharacterItem = character;
    if (!character->m_LockerIconModel)
        return;
    const auto [depth, scale] = character->m_bLargeHead ? LARGE_HEAD : PLAIN_HEAD;
    m_LockerItem =
        DisplayModels::Place(character->m_LockerIconModel, *m_LockerContentsContainer, {0, 0, depth}, Vec3(0), scale);
    m_ItemParticleSystem = m_LockerItem->GetInChildren<ParticleSystem>();
    if (m_ItemParticleSystem)
        m_ItemParticleSystem->Stop();
}

void cLocker::ShowContents() {
    m_LockerContentsContainer->SetActive(true);
    m_Tape->SetActive(false);
    // This makes the television count as open, so it has to be closed again before it can be
    // played.
    m_State = eState::OPEN;
}

void cLocker::OpenLocker() {
    m_State = eState::OPEN;
    m_LockerAnimator->SetEnabled(true);
    // The swap comes before the manager is told, so that the character counted is the one shown.
    if (m_LockerManager->ShouldItCheat())
        SetLockerContents(m_LockerManager->CheatTeam());

    m_LockerContentsContainer->SetActive(true);
    m_Tape->SetActive(true);
    m_OpenEffect->GetObject().SetActive(true);
    m_OpenEffect->Play();
    // The state must be OPEN by now, because the manager counts open televisions to decide whether
    // the game is over. The results may be shown within this call.
    m_LockerManager->OpenedLocker(m_CharacterItem);
    if (m_ItemParticleSystem)
        m_ItemParticleSystem->Play();
    m_LockerAnimator->SetTrigger(m_OpenTrigger);
}

void cLocker::CloseLocker(bool /*playSound*/) {
    m_LockerAnimator->SetEnabled(false);
    m_LockerContentsContainer->SetActive(false);
    m_Tape->SetActive(false);
    m_State = eState::CLOSED;
}

void cLocker::CloseLockerByPlayer(bool playSound) {
    CloseLocker(playSound);
    m_LockerManager->ClosedLockerByPlayer(m_CharacterItem);
    // CloseLocker has just set CLOSED, which would let the television be played again, so this
    // comes after it.
    m_State = eState::CLOSED_BY_PLAYER;
}

void cLocker::ShowChosen(bool chosen) {
    if (m_Choice)
        m_Choice->SetActive(chosen);
}

void cLocker::PurchaseItem() {
    const auto characters = Hub()->m_CharacterManager;
    if (m_State != eState::CLOSED || characters->IsWaitingForPurchaseToComplete())
        return;
    // State and flag are set before the store is called, so that a callback run within that call
    // is not overwritten. The flag is shared, so one purchase at a time is under way among all
    // televisions.
    m_State = eState::PURCHASE_ATTEMPTED;
    characters->SetIsWaitingForPurchaseToComplete(true);
    Hub()->m_StoreManager()->StartPurchaseItem(
        Vantor::Store::VantStore::DOOR_OPEN_01_ITEM_ID, false, [this] { OnPurchaseStart(); },
        [this] { OnPurchaseSuccess(); }, [this] { OnPurchaseFailed(); });
}

void cLocker::OnPurchaseSuccess() {
    Hub()->m_CharacterManager->SetIsWaitingForPurchaseToComplete(false);
    m_State = eState::WAITING_TO_OPEN;
}

void cLocker::OnPurchaseFailed() {
    Hub()->m_CharacterManager->SetIsWaitingForPurchaseToComplete(false);
    // Closed again, so that the purchase can be tried once more.
    m_State = eState::CLOSED;
}
