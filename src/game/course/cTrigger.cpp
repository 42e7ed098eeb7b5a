/*
 * Tests a position against the threshold and calls the owner when the chosen coordinates have
 * reached it.
 */
#include "game/course/cTrigger.h"

bool cTrigger::TryTrigger(engine::Vec3 playerPosition) const {
    if (!IsPassed(playerPosition))
        return false;
    m_Triggerable->Trigger();
    return true;
}

bool cTrigger::IsPassed(engine::Vec3 position) const {
    // Equality counts: a threshold of 10 is passed at 10, not at 9.9. Height plays no part.
    const bool x = position.x >= m_TriggerPosition.x;
    const bool z = position.z >= m_TriggerPosition.z;
    switch (m_TriggerType) {
    case eTriggerType::X_ONLY:
        return x;
    case eTriggerType::Z_ONLY:
        return z;
    case eTriggerType::X_AND_Z:
        return x && z;
    case eTriggerType::X_OR_Z:
        return x || z;
    default:
        return false;
    }
}
