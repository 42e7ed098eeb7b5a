/*
 * A subclass sets the tier and board, calls ShowBoard to fill the text and the model, and Show to
 * start the clip. OnUpdate then hides the object in the first frame in which the clip no longer
 * plays.
 */
#include "ui/screens/GoalPopup.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/DisplayModels.h"

using namespace engine;

namespace {

constexpr Vec3 BOARD_POSITION{0, 0, -50};
constexpr Vec3 BOARD_EULER{-45, -60, 60};
constexpr float BOARD_SCALE = 100;

} // namespace

void GoalPopup::Show() {
    GetObject().SetActive(true);
    m_Animation = GetObject().Get<ClipPlayer>();
    m_Animation->Play();
}

void GoalPopup::Hide() {
    GetObject().SetActive(false);
}

void GoalPopup::OnUpdate() {
    if (!m_Animation || !m_Animation->IsPlaying())
        Hide();
}

void GoalPopup::ShowBoard(int count) {
    // Set before the early return, because the count can change while the board stays the same.
    m_BoardUnlockDescription->SetFormatted(
        cSnowboardUnlockManager::GetBoardUnlockCriteria(m_TierAndBoard.m_Tier, m_TierAndBoard.m_Board), count);
    // The model is kept between showings and rebuilt only for another board. Without an instance
    // the stored pair means nothing, so both are checked.
    if (m_BoardInstance && m_InstanceTierAndBoard == m_TierAndBoard)
        return;
    DisplayModels::Remove(m_BoardInstance);
    m_InstanceTierAndBoard = m_TierAndBoard;
    m_BoardInstance = DisplayModels::Place(Hub()->m_SnowboardUnlockManager->GetBoardObject(m_TierAndBoard),
                                           *m_SnowboardContainer, BOARD_POSITION, BOARD_EULER, BOARD_SCALE);
}
