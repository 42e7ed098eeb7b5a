/*
 * Chooses and shows a goal each time Setup is called. While boards are locked it keeps the board
 * chosen earlier, or draws one at random from the best priority present. With no board left it
 * names the first locked tier, and with no tier left either it hides.
 */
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

using eTier = cSnowboardUnlockManager::eTier;
using eBoard = cSnowboardUnlockManager::eBoard;

// The order of the values is the ranking, because the choice takes the smallest. LOW has to stay
// last, as the search starts from it.
enum class ePriority { FIRST_OF_ALL, HIGH, FALLBACK, LOW };

constexpr GoalPopup::sTierAndBoard FIRST_BOARD{eTier::BRONZE, eBoard::LEFT};

} // namespace

const std::map<GoalPopup::sTierAndBoard, bool> cGoalCalloutPopup::m_LowPriorityUnlocks{
    {{eTier::BRONZE, eBoard::MIDDLE}, true}, {{eTier::SILVER, eBoard::MIDDLE}, true},
    {{eTier::GOLD, eBoard::MIDDLE}, true},   {{eTier::DIAMOND, eBoard::RIGHT}, true},
    {{eTier::GOLD, eBoard::LEFT}, false},
};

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
    // A new draw is made only if nothing was chosen yet or the chosen board is no longer among the
    // locked ones.
    if (!m_bBoardSelected || std::count(m_RandomLockedBoards.begin(), m_RandomLockedBoards.end(), m_TierAndBoard) == 0)
        ChooseRandomBoardBasedOnPriority();
    ShowBoard(Hub()->m_SnowboardUnlockManager->GetRemainingCriteria(m_TierAndBoard));
}

void cGoalCalloutPopup::ShowTierGoal() {
    m_bBoardSelected = false;
    const auto boards = Hub()->m_SnowboardUnlockManager;
    for (const auto tier : cSnowboardUnlockManager::TIERS) {
        // The first locked tier in the order of TIERS is the goal. Its criteria text serves as the
        // format, filled with the number of characters missing.
        if (!boards->IsTierUnlocked(tier)) {
            m_CharacterUnlockDescirption->SetFormatted(boards->GetTierUnlockCriteria(tier),
                                                       boards->GetCharactersMissing(tier));
            return;
        }
    }
    // Every tier is unlocked, so the popup that Setup has just shown is taken away again.
    Hide();
}

void cGoalCalloutPopup::ChooseRandomBoardBasedOnPriority() {
    const auto priorityOf = [](sTierAndBoard board) {
        const auto low = m_LowPriorityUnlocks.find(board);
        if (low != m_LowPriorityUnlocks.end())
            return low->second ? ePriority::LOW : ePriority::FALLBACK;
        return board == FIRST_BOARD ? ePriority::FIRST_OF_ALL : ePriority::HIGH;
    };
    // With Bronze MIDDLE (LOW), Gold LEFT (FALLBACK) and Silver LEFT (HIGH) locked, the best is
    // HIGH, and only Silver LEFT stays a candidate.
    ePriority best = ePriority::LOW;
    for (const sTierAndBoard board : m_RandomLockedBoards)
        best = std::min(best, priorityOf(board));

    std::vector<sTierAndBoard> candidates = m_RandomLockedBoards;
    std::erase_if(candidates, [&](sTierAndBoard board) { return priorityOf(board) != best; });
    m_bBoardSelected = !candidates.empty();
    // The result is used as an index, so this relies on Range leaving out its upper bound.
    if (m_bBoardSelected)
        m_TierAndBoard = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}
