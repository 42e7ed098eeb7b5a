/*
 * Puts the last awarded character on show each time the page is enabled. OnEnable clears the
 * previous model, fetches the award and switches the page's object off if there is nothing to
 * show, so ShowModel can rely on an item with a model. Premium characters get their own facing and
 * clips, and no board.
 */
#include "ui/screens/cCharacterUnlockedScreen.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/DisplayModels.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/ride/cPlayerSetup.h"

using namespace engine;

namespace {

constexpr Vec3 FACING_PLAYER{0, 180, 0};
constexpr Vec3 RIDING_PAST{0, 230, 0};

} // namespace

void cCharacterUnlockedScreen::OnEnable() {
    if (!Hub()->m_CharacterManager || !Hub()->m_StoreManager() || !m_CharacterModelContainer)
        return;
    // The page can open more than once, so the old model goes first; otherwise two would stand in
    // the container.
    DisplayModels::Remove(m_Model);
    m_DisplayedItem = Hub()->m_CharacterManager->GetLastAwardedCharacter();
    if (!m_DisplayedItem || !m_DisplayedItem->m_CharacterModel) {
        GetObject().SetActive(false);
        return;
    }
    ShowModel();
    if (m_TeamName)
        m_TeamName->SetText(Hub()->m_StoreManager()->GetItemName(m_DisplayedItem->m_StoreItemID, false));
}

void cCharacterUnlockedScreen::ShowModel() {
    const bool premium = m_DisplayedItem->m_bPremiumCharacter;
    m_Model = DisplayModels::Place(m_DisplayedItem->m_CharacterModel, *m_CharacterModelContainer, MODEL_POSITION,
                                   premium ? FACING_PLAYER : RIDING_PAST, m_CharacterScale);
    const auto rider = m_Model->Get<cPlayerSetup>();
    if (!premium)
        DisplayModels::AttachBoard(Hub()->m_SnowboardUnlockManager->GetEquippedBoardObject(),
                                   *rider->m_SnowboardHolder);
    rider->m_Animation->Play(premium ? m_PREMIUM_UNLOCK_ANIM : m_DEFAULT_UNLOCK_ANIM);
    // The idle clip waits for the unlock clip to finish, so this has to follow Play.
    rider->m_Animation->PlayQueued(premium ? m_PREMIUM_UNLOCK_IDLE_ANIM : m_DEFAULT_UNLOCK_IDLE_ANIM);
}
