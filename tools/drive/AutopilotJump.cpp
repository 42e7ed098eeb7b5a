/*
 * Plays the super jump from its state alone, frame by frame. Each stage of the jump draws one
 * timing error, and the three checks shift their moment by it. Take-off and landing get one tap
 * per stage, while tricks may follow one another.
 */
#include "AutopilotJump.h"

#include "AutopilotFinger.h"
#include "AutopilotSkill.h"
#include "game/ride/cAngleMeter.h"
#include "game/ride/cRampGeneration.h"

using namespace engine;
using JumpStage = cJumpManager::JumpStage;

namespace {

/// Seconds in the air before the first trick, and before the end of one at which the next is begun.
constexpr float FIRST_TRICK_DELAY = 0.4f;
constexpr float CHAINING_LEAD = 0.1f;
constexpr float SWIPE_FRAMES = 4;

} // namespace

void AutopilotJump::Play(const cJumpManager& jump, const AutopilotSkill& skill, AutopilotFinger& finger, float step) {
    // Runs once when the stage changes. Drawing the error anew each frame would let the tap go off
    // at the earliest lucky draw.
    if (std::exchange(m_Step, jump.m_State) != jump.m_State) {
        m_Error = finger.DrawError(skill.timingError);
        m_bTouched = false;
    }
    if (jump.m_bDoTutorial || !finger.IsFree())
        return;

    if (m_Step == JumpStage::STUNTING && IsTimeForTrick(jump, skill, step)) {
        finger.Swipe();
        m_bTouched = true;
    } else if (!m_bTouched && (IsTimeToTakeOff(jump, step) || IsTimeToLand(jump, step))) {
        finger.Tap();
        m_bTouched = true;
    }
}

bool AutopilotJump::IsTimeToTakeOff(const cJumpManager& jump, float step) const {
    if (m_Step != JumpStage::MOVING || jump.m_JumpRating != cJumpManager::eJumpRating::FAILED)
        return false;
    const cRampGeneration& ramp = *jump.GetRampGeneration();
    // Where the boarder will be when the tap counts. A positive error makes the tap late: at speed
    // 10 with a step of 0.02 and an error of 0.05, the position is taken as 0.3 further back.
    const float atTap = jump.m_DistanceTravelled + jump.m_BoarderSpeed * (step - m_Error);
    // Halfway between the end of the middle zone and the end of the ramp: 0.9 if that zone ends at
    // 0.8.
    const float bestZoneMiddle = (ramp.m_fMiddleZoneEnd + 1) / 2;
    return ramp.GetRampProgress(atTap + cJumpManager::m_fRampProgressOffset) >= bestZoneMiddle;
}

bool AutopilotJump::IsTimeForTrick(const cJumpManager& jump, const AutopilotSkill& skill, float step) const {
    if (jump.m_nTotalTricks == 0)
        return false;
    // The timer counts down, so the difference is the time already spent in the air.
    if (!m_bTouched)
        return jump.m_StuntTime - jump.m_Timer >= FIRST_TRICK_DELAY + skill.reactionTime;
    // At 60 frames a second the lead is 0.1 + 4/60, about 0.17 s. The skill's usual error is
    // added, so that a typical late swipe still falls before the trick ends.
    return jump.m_Timer <= CHAINING_LEAD + SWIPE_FRAMES * step + skill.timingError - m_Error;
}

bool AutopilotJump::IsTimeToLand(const cJumpManager& jump, float step) const {
    if (m_Step != JumpStage::ANGLING || jump.m_bAnglingAttemptUsed || jump.m_nInputDisabledTimer >= 0)
        return false;
    // The needle is read two frames on, and half a frame more picks the frame that is nearest.
    const float timeLeft = jump.m_Timer - 2.5f * step + m_Error;
    // The curve takes the share of the time that has passed, from 0 to 1.
    const float descent = jump.m_LandingAccelerationCurve.Evaluate(1 - timeLeft / jump.m_AnglingTime);
    // The angle falls from its maximum to 0 as the descent goes from 0 to 1, and the tap comes
    // once it is within half the zone's width of 0.
    return cAngleMeter::MAX_ANGLE * (1 - descent) <= jump.GetObject().Get<cAngleMeter>()->m_GreenZoneAngle / 2;
}
