/*
 * Each time it is enabled, sets the badge from the unlock manager's answer; later changes wait for
 * the next enable.
 */
#include "game/progression/cSnowboardStoreNotifiaction.h"

#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cSnowboardUnlockManager.h"

void cSnowboardStoreNotifiaction::OnEnable() {
    if (m_NotificationIcon)
        m_NotificationIcon->SetActive(Hub()->m_SnowboardUnlockManager->IsAnyBoardUnclaimed());
}
