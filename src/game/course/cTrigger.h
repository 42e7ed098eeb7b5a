#pragma once

#include "game/course/ITriggerable.h"

/// A threshold on the ground that fires its owner at every test until the owner takes it off the course's list.
class cTrigger {
public:
    /// Which of the rider's coordinates must have reached the threshold's.
    enum class eTriggerType { NONE, X_ONLY, Z_ONLY, X_AND_Z, X_OR_Z };

    /// Answers whether it fired.
    bool TryTrigger(engine::Vec3 playerPosition) const;

    ITriggerable* m_Triggerable = nullptr;
    eTriggerType m_TriggerType = eTriggerType::NONE;
    engine::Vec3 m_TriggerPosition{0};

private:
    bool IsPassed(engine::Vec3 position) const;
};
