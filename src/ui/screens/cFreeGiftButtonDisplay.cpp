/*
 * Asks the gift manager on every update, so the button needs no event.
 */
#include "ui/screens/cFreeGiftButtonDisplay.h"

#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cFreeGiftManager.h"

void cFreeGiftButtonDisplay::OnUpdate() {
    m_Button->SetActive(Hub()->m_FreeGiftManager->IsFreeGiftReady());
}
