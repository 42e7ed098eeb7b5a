/*
 * Shows each announcement once: SetReady stores the board and raises a flag, and the next Setup
 * takes the flag down, shows the board and, if need be, starts the store's tutorial.
 */
#include "ui/screens/cGoalCalloutPopupTitleScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"

using namespace engine;

void cGoalCalloutPopupTitleScreen::OnAwake() {
    Hub()->m_SnowboardUnlockManager->m_GoalCalloutPopupTitleScreen = this;
    Hide();
}

void cGoalCalloutPopupTitleScreen::SetReady(sTierAndBoard tierAndBoard) {
    m_TierAndBoard = tierAndBoard;
    m_bReady = true;
}

void cGoalCalloutPopupTitleScreen::Setup() {
    if (!m_bReady) {
        Hide();
        return;
    }
    m_bReady = false;
    Show();
    ShowBoard(Hub()->m_SnowboardUnlockManager->GetBoard(m_TierAndBoard).m_nUnlockCritieria);

    // Only a stage beyond "started" skips the tutorial, so one that was begun but not finished
    // starts again with the next board.
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE) > cGlobalData::BOARDSTORE_TUTORIAL_STARTED)
        return;
    Prefs::SetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE, cGlobalData::BOARDSTORE_TUTORIAL_STARTED);
    Prefs::Save();
    m_Overlay->SetActive(true);
    Hub()->m_GameManager->StartState(cGameManager::eState::TUTORIAL_TITLESCREEN_BOARDSTORE);
}
