/*
 * Shows the store's tape balance as a row of icons. The static methods change only that balance;
 * the row follows at the next Refresh, which OnEnable also calls, without effects.
 * `m_CurrentAmount` keeps the amount last shown, so Refresh can tell which slots changed.
 */
#include "ui/cTapesDisplay.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/effects/ParticleSystem.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cVantStoreManager.h"

using namespace engine;

namespace {

constexpr std::string_view TAPES = Vantor::Store::VantStore::TAPES_CURRENCY_ITEM_ID;

} // namespace

void cTapesDisplay::OnEnable() {
    Refresh(false);
    if (m_Animation)
        m_Animation->Play("KeyDisplayOn");
}

void cTapesDisplay::Refresh(bool showEffect) {
    const int previous = m_CurrentAmount;
    // Without a hub the row keeps the amount it had.
    if (Hub())
        m_CurrentAmount = GetTapesCollected();
    for (int slot = 0; const Ref<Object>& icon : m_Icons)
        icon->SetActive(slot++ < m_CurrentAmount);

    if (!showEffect || m_NoEffect)
        return;
    // Going from 1 to 3 plays slots 1 and 2, and so does going from 3 to 1. The bounds keep the
    // slots inside `m_Effects`.
    const int end = std::min(std::max(previous, m_CurrentAmount), static_cast<int>(m_Effects.size()));
    for (int slot = std::max(std::min(previous, m_CurrentAmount), 0); slot < end; ++slot)
        ShowEffect(slot);
}

void cTapesDisplay::ShowEffect(int key) {
    m_Effects.at(static_cast<size_t>(key))->Play();
}

int cTapesDisplay::IconActiveCount() const {
    return static_cast<int>(std::ranges::count_if(m_Icons, &Object::IsActiveSelf));
}

int cTapesDisplay::GetTapesCollected() {
    return Hub()->m_StoreManager()->GetItemBalance(TAPES);
}

void cTapesDisplay::IncreaseTapesCollected(const std::string& reason, int nAmount, bool bSilent) {
    // With 2 tapes held, asking for 5 gives 1. A full row leaves 0, and the store is not called.
    const int tapes = std::min({nAmount, MAX_TAPES - GetTapesCollected(), MAX_TAPES});
    if (tapes > 0)
        Hub()->m_StoreManager()->GiveItemForFree(TAPES, tapes, reason, bSilent);
}

void cTapesDisplay::DecreaseTapesCollected(const std::string& /*reason*/, int /*nAmount*/, bool /*bSilent*/) {
    if (GetTapesCollected() > 0)
        Hub()->m_StoreManager()->TakeItem(TAPES, 1, "Tape removed (locker tape insert)");
}

void cTapesDisplay::ResetTapesCollected(const std::string& reason, bool bSilent) {
    SetTapesCollected(reason, 0, bSilent);
}

void cTapesDisplay::SetTapesCollected(const std::string& reason, int nNewAmount, bool bSilent) {
    // Signed difference to the clamped target: from 1 tape, a target of 5 becomes 3 and gives 2;
    // from 2, a target of 0 takes 2. An equal amount calls nothing.
    const int missing = Clamp(nNewAmount, 0, MAX_TAPES) - GetTapesCollected();
    if (missing > 0)
        Hub()->m_StoreManager()->GiveItemForFree(TAPES, missing, reason, bSilent);
    else if (missing < 0)
        Hub()->m_StoreManager()->TakeItem(TAPES, -missing, reason);
}
