#include "ui/screens/cGoalCalloutPopup.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/text/Text.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"

#include <algorithm>

using namespace engine;

namespace {

using eStats = cSnowboardUnlockManager::eStats;

enum class ePriority { FIRST_OF_ALL, HIGH, FALLBACK, LOW };

ePriority PriorityOf(cSnowboardUnlockManager::sTierAndBoard board) {
    switch (cSnowboardUnlockManager::GetTrackedStat(board)) {
    case eStats::BRONZE_1_TOTAL_POINTS:
        return ePriority::FIRST_OF_ALL;
    case eStats::GOLD_1_HIGH_SCORE:
        return ePriority::FALLBACK;
    // Nothing that the rider does in this run brings these nearer.
    case eStats::BRONZE_2_CHARACTER_SHARE:
    case eStats::SILVER_2_CHARACTER_SHARE:
    case eStats::GOLD_2_FREE_GIFTS:
    case eStats::DIAMOND_3_DUPLICATE_CHARACTER:
        return ePriority::LOW;
    default:
        return ePriority::HIGH;
    }
}

} // namespace

void cGoalCalloutPopup::OnCreate() {
    Hub()->m_SnowboardUnlockManager->m_GoalCalloutPopup = this;
    Hide();
}

void cGoalCalloutPopup::Setup() {
    if (Hub()->m_GameManager->m_RunData->m_nLevel != 1 && !Hub()->m_TweakablesManager->m_bShowGoalPopupOnEveryStage) {
        Hide();
        return;
    }
    Hub()->m_SnowboardUnlockManager->GetLockedBoards(m_RandomLockedBoards);
    Show();

    const bool hasBoard = !m_RandomLockedBoards.empty();
    m_CharacterUnlockDescirption->GetObject().SetActive(!hasBoard);
    m_BoardUnlockDescription->GetObject().SetActive(hasBoard);
    m_SnowboardContainer->SetActive(hasBoard);
    if (hasBoard)
        ShowBoardGoal();
    else
        ShowTierGoal();
}

void cGoalCalloutPopup::ShowBoardGoal() {
    if (!m_bBoardSelected || std::count(m_RandomLockedBoards.begin(), m_RandomLockedBoards.end(), m_TierAndBoard) == 0)
        ChooseRandomBoardBasedOnPriority();
    ShowBoard(Hub()->m_SnowboardUnlockManager->GetRemainingCriteria(m_TierAndBoard));
}

void cGoalCalloutPopup::ShowTierGoal() {
    m_bBoardSelected = false;
    const auto boards = Hub()->m_SnowboardUnlockManager;
    for (const auto tier : cSnowboardUnlockManager::TIERS) {
        if (!boards->IsTierUnlocked(tier)) {
            m_CharacterUnlockDescirption->SetFormatted(boards->GetTierUnlockCriteria(tier),
                                                       boards->GetCharactersMissing(tier));
            return;
        }
    }
    Hide();
}

void cGoalCalloutPopup::ChooseRandomBoardBasedOnPriority() {
    ePriority best = ePriority::LOW;
    for (const sTierAndBoard board : m_RandomLockedBoards)
        best = std::min(best, PriorityOf(board));

    std::vector<sTierAndBoard> candidates = m_RandomLockedBoards;
    std::erase_if(candidates, [best](sTierAndBoard board) { return PriorityOf(board) != best; });
    m_bBoardSelected = !candidates.empty();
    if (m_bBoardSelected)
        m_TierAndBoard = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}
