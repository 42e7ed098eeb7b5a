/*
 * Decides when the free gems screen may appear, by comparing a game count in the player record
 * with a threshold kept beside it. The three possible thresholds come from the tweakables, for
 * which OnCreate registers. Watching videos moves the stored threshold along, and leaving the
 * popup sets it back to the first.
 */
#include "game/progression/cFreeGemsManager.h"

#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "ui/cUIManager.h"

namespace {

constexpr int THRESHOLD_NOT_SET = -1;

} // namespace

void cFreeGemsManager::OnCreate() {
    Hub()->m_FreeGemsManager = this;
    RegisterForTweakablesUpdate();
}

void cFreeGemsManager::OnStart() {
    // Only a record without a threshold is initialised, so progress from earlier sessions is kept.
    if (cSaveDataComponent_Player::Record().m_nFreeGemsThreshold == THRESHOLD_NOT_SET)
        cSaveDataComponent_Player::Record().m_nFreeGemsThreshold = m_FirstThreshold;
}

bool cFreeGemsManager::CanShowFreeGems() const {
    return !Hub()->m_UIManager->IsPageActive(cPage::ePage::FREE_GEMS_SCREEN) &&
           cSaveDataComponent_Player::Record().m_nFreeGemsGameCount >=
               cSaveDataComponent_Player::Record().m_nFreeGemsThreshold;
}

void cFreeGemsManager::CalculateThreshold(bool bVideoWatched) {
    int& threshold = cSaveDataComponent_Player::Record().m_nFreeGemsThreshold;
    // The stored threshold doubles as the state. With thresholds of 3, 6 and 10, watched videos
    // take it from 3 to 6, then to 10, where it stays; declining returns it to 3.
    if (bVideoWatched)
        threshold = threshold == m_FirstThreshold ? m_WatchedOneVideoThreshold : m_ContinuingThreshold;
    else
        threshold = m_FirstThreshold;
}

void cFreeGemsManager::LeavePopup() {
    CalculateThreshold(false);
    Hub()->m_GameManager->StartState(cGameManager::eState::TITLE_SCREEN_MENU);
    Hub()->m_UIManager->HidePage(cPage::ePage::FREE_GEMS_SCREEN);
}

void cFreeGemsManager::UpdateTweakables() {
    const cTweakablesManager& tweakables = *Hub()->m_TweakablesManager;
    m_FirstThreshold = tweakables.m_FreeGemsFirstThreshold;
    m_WatchedOneVideoThreshold = tweakables.m_FreeGemsWatchedOneVideoThreshold;
    m_ContinuingThreshold = tweakables.m_FreeGemsContinuingThreshold;
}

void cFreeGemsManager::RegisterForTweakablesUpdate() {
    Hub()->m_TweakablesManager->RegisterForTweakablesUpdate(this);
}
