/*
 * Draws the skier's pace from the current difficulty, then counts tiles to decide when it turns or
 * fidgets. The turn count also feeds the pace it reports.
 */
#include "game/course/cSkier.h"

#include "engine/animation/ClipPlayer.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cMasterManager.h"

namespace {

constexpr int TILES_BETWEEN_FIDGETS = 4;

} // namespace

void cSkier::Initialise(bool generatingToRight) {
    const auto& difficulty = *Hub()->m_DifficultyManager->m_CurrentDifficultySetting;
    m_bLaneAlignmentEnabled = m_bRotationEnabled = m_bCheckTilePositionEnabled = true;
    DrawPace({difficulty.m_fSkierMinSpeed, difficulty.m_fSkierMaxSpeed},
             {difficulty.m_fSkierMinAccelerationTime, difficulty.m_fSkierMaxAccelerationTime});
    m_fDirectionChangeSpeedChange = difficulty.m_fSkierDirectionChangeSpeedChange;
    // At least 1, so GetPace reports one or more tiles to the next turn.
    m_nTilesBeforeDirectionChange = std::max(1, difficulty.m_nSkierTilesBeforeDirectionChange);
    m_nTilesTravelledCount = 0;
    m_nTriggerDistance = difficulty.m_fSkierLaneTriggerDistance;
    m_Direction = generatingToRight ? m_Direction_Right : m_Direction_Left;
    m_Animation->Play(ANIMATION_IDLE);
}

void cSkier::EnteredNewTile() {
    --m_nTilesBeforeFidget;
    // A turn wins over a fidget due on the same tile. The fidget counter stays at or below zero,
    // so the fidget plays on the next tile without a turn.
    if (++m_nTilesTravelledCount >= m_nTilesBeforeDirectionChange) {
        ChangeRotation();
        m_nTilesTravelledCount = 0;
        m_Animation->Play(IsTurningToRight() ? ANIMATION_TURN_LEFT : ANIMATION_TURN_RIGHT);
    } else if (m_nTilesBeforeFidget <= 0) {
        m_Animation->Play(ANIMATION_FIDGET);
        m_nTilesBeforeFidget = TILES_BETWEEN_FIDGETS;
    } else {
        return;
    }
    m_Animation->PlayQueued(ANIMATION_IDLE);
}

cDynamicObstacle::sPace cSkier::GetPace() const {
    sPace pace = cDynamicObstacle::GetPace();
    pace.tilesBetweenTurns = m_nTilesBeforeDirectionChange;
    // With 5 tiles between turns and 2 travelled, 3 remain.
    pace.tilesToNextTurn = m_nTilesBeforeDirectionChange - m_nTilesTravelledCount;
    return pace;
}
