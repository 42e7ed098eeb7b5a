/*
 * A small state machine, entered through StartState. Opening the store starts it at POINT_AT_CLAIM
 * if the saved progress says so; the claim in cBoardTierSetup moves it to CLAIMED, the timer here
 * to POINT_AT_EQUIP, and equipping to EXPLAIN. FINISH unlocks the way back, leaves the store and
 * falls back to IDLE. The row and finger chosen in PointAtClaim serve both pointing states.
 */
#include "ui/screens/cBoardStoreTutorial.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollView.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "ui/cButton.h"
#include "ui/cUIManager.h"
#include "ui/screens/cBoardTierSetup.h"

using namespace engine;
using eTier = cSnowboardUnlockManager::eTier;

namespace {

/// Long enough to watch the reward fly.
constexpr float DELAY_AFTER_CLAIM = 1.5f;

} // namespace

void cBoardStoreTutorial::OnCreate() {
    Hub()->m_SnowboardUnlockManager->m_BoardStoreTutorialScreen = this;
}

void cBoardStoreTutorial::OnEnable() {
    const int progress = Prefs::GetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE);
    StartState(progress == cGlobalData::BOARDSTORE_TUTORIAL_STARTED ? POINT_AT_CLAIM : IDLE);
}

void cBoardStoreTutorial::OnUpdate() {
    // Set every frame to hold the tutorial's row in view. The position runs from 1 at the top to 0
    // at the bottom, so DIAMOND gives 0, and a tier with half its value gives 0.5.
    if (m_State == POINT_AT_CLAIM)
        m_ScrollRect->SetVerticalPosition(1 - static_cast<float>(m_Tier) / static_cast<float>(eTier::DIAMOND));
    if (m_State != CLAIMED)
        return;
    m_DelayTimer -= Time::Delta();
    if (m_DelayTimer <= 0)
        StartState(POINT_AT_EQUIP);
}

void cBoardStoreTutorial::MarkAsDone() {
    Prefs::SetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE, cGlobalData::BOARDSTORE_TUTORIAL_DONE);
    Prefs::Save();
}

void cBoardStoreTutorial::StartState(int state) {
    m_State = state;
    if (state == POINT_AT_CLAIM)
        PointAtClaim();
    else if (state == CLAIMED)
        m_DelayTimer = DELAY_AFTER_CLAIM;
    else if (state == FINISH)
        Finish();

    // Reads the member, not the parameter: PointAtClaim and Finish may already have put the state
    // back to IDLE, and then no finger may show and the list must scroll again.
    ShowFinger(m_State == POINT_AT_CLAIM || m_State == POINT_AT_EQUIP);
    m_TextBoxOverlay->SetActive(m_State == EXPLAIN);
    m_ScrollRect->SetInteractable(m_State == IDLE);
}

void cBoardStoreTutorial::PointAtClaim() {
    const auto boards = Hub()->m_SnowboardUnlockManager;
    m_Tier = boards->ChooseTierForBoardStoreTutorial();
    if (m_Tier == eTier::NOT_SET) {
        // With nothing to claim the tutorial could never end, and the way back would stay locked.
        MarkAsDone();
        m_State = IDLE;
        return;
    }
    for (const auto& finger : m_Fingers)
        finger->SetParent(boards->m_BoardTierSetup.at(static_cast<size_t>(m_Tier))->GetObject(), Keep::LOCAL);
    // Fingers are stored by board, so the board's value is also the finger's index. It stays set
    // after the claim, which makes the same finger point at the equip button.
    m_nFingerIndex = static_cast<int>(boards->FindUnclaimedBoard(m_Tier));
}

void cBoardStoreTutorial::Finish() {
    const auto page = Hub()->m_UIManager->TryGetPage(cPage::ePage::BOARD_STORE_SCREEN);
    // Done before leaving, so that the button works the next time the page opens.
    page->TryGetButton(cButton::eButton::BOARD_STORE_BACK)->SetInteractable(true);
    cBoardTierSetup::LeaveStore();
    m_State = IDLE;
}

void cBoardStoreTutorial::ShowFinger(bool show) const {
    for (int index = 0; index < std::ssize(m_Fingers); ++index)
        m_Fingers[index]->SetActive(show && index == m_nFingerIndex);
}
