/*
 * Hands itself to the mountain and jump managers at the start, so that they can report pickups,
 * and passes each report on to the matching flight.
 */
#include "ui/hud/cInGameItemCollect.h"

#include "game/course/cMountainManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cJumpManager.h"
#include "ui/hud/cUiGemPickup.h"
#include "ui/hud/cUiTapePickup.h"

void cInGameItemCollect::OnStart() {
    Hub()->m_MountainManager->m_InGameCollect = this;
    Hub()->m_JumpManager->m_ItemCollection = this;
}

void cInGameItemCollect::CollectGem(int amount) {
    m_GemPickup->Play(amount);
}

void cInGameItemCollect::CollectTape() {
    m_TapePickup->Play();
}
