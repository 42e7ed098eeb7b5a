#pragma once

#include "game/ride/cJumpManager.h"

class AutopilotFinger;
struct AutopilotSkill;

/// Takes off in the best zone, chains every trick that it is allowed, and lands on the middle of the gold band.
class AutopilotJump {
public:
    void Play(const cJumpManager& jump, const AutopilotSkill& skill, AutopilotFinger& finger, float step);

private:
    bool IsTimeToTakeOff(const cJumpManager& jump, float step) const;
    bool IsTimeForTrick(const cJumpManager& jump, const AutopilotSkill& skill, float step) const;
    bool IsTimeToLand(const cJumpManager& jump, float step) const;

    cJumpManager::JumpStage m_Step = cJumpManager::JumpStage::START;
    /// By how many seconds the touches of this step are late.
    float m_Error = 0;
    bool m_bTouched = false;
};
