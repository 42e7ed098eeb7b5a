/*
 * Gives the sledger a pace from the current difficulty and sends it against the generating
 * direction, with a fidget at a fixed tile interval.
 */
#include "game/course/cSledger.h"

#include "engine/animation/ClipPlayer.h"
#include "game/flow/cDifficultyManager.h"
#include "game/flow/cMasterManager.h"

namespace {

constexpr int TILES_BETWEEN_FIDGETS = 3;

} // namespace

void cSledger::Initialise(bool generatingToRight) {
    const auto& difficulty = *Hub()->m_DifficultyManager->m_CurrentDifficultySetting;
    m_bLaneAlignmentEnabled = m_bRotationEnabled = m_bCheckTilePositionEnabled = false;
    DrawPace({difficulty.m_fSledgerMinSpeed, difficulty.m_fSledgerMaxSpeed},
             {difficulty.m_fSledgerMinAccelerationTime, difficulty.m_fSledgerMaxAccelerationTime});
    m_nTriggerDistance = difficulty.m_fSledgerLaneTriggerDistance;
    m_Direction = generatingToRight ? m_Direction_Left : m_Direction_Right;
    m_nTilesBeforeFidget = TILES_BETWEEN_FIDGETS;
    m_Animation->Play(ANIMATION_IDLE);
}

void cSledger::EnteredNewTile() {
    // Counting from 3, the first two tiles return here. The third plays the fidget, queues the
    // idle clip behind it and restarts the count.
    if (--m_nTilesBeforeFidget > 0)
        return;
    m_Animation->Play(ANIMATION_FIDGET);
    m_Animation->PlayQueued(ANIMATION_IDLE);
    m_nTilesBeforeFidget = TILES_BETWEEN_FIDGETS;
}
