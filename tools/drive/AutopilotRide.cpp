#include "AutopilotRide.h"

#include "AutopilotFinger.h"
#include "AutopilotRoute.h"
#include "AutopilotSkill.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/ride/cPlayerController.h"

using namespace engine;

namespace {

// A tap turns the rider on a cell from the tile step before it, 0.8 short of its centre, until 0.2 past the centre.
constexpr float WINDOW_OPENS = -0.79f;
constexpr float WINDOW_MIDDLE = -0.35f;
constexpr float WINDOW_CLOSES = 0.2f;
/// A tap is acted on after one frame at full speed and one at a turning rider's.
constexpr float FRAMES_TO_TURN = 1.7f;
/// No tap is earlier than this many deviations.
constexpr float EARLIEST_TAP = 3;

bool CanSteer(const cPlayerController& rider) {
    return rider.m_PlayerState == cPlayerController::ePlayerState::PLAYING && !rider.m_bLockInput &&
           !rider.m_bLockUpdate && !rider.IsCarried() && !rider.IsTurnPending();
}

/// How far the rider is past a cell's centre, along its way.
float Past(const cPlayerController& rider, Point3 cell) {
    return glm::dot(rider.GetObject().LocalPosition() - Vec3(cell), rider.m_PlayerDirection);
}

Point3 TargetOf(const cPlayerController& rider) {
    return {RoundToInt(rider.m_TargetPlayerPosition.x), 0, RoundToInt(rider.m_TargetPlayerPosition.z)};
}

bool IsOnLane(const cPlayerController& rider, Point3 cell, Point3 heading) {
    const Point3 apart = cell - TargetOf(rider);
    return heading == Point3(rider.m_PlayerDirection) && (rider.IsPlayerMovingRight() ? apart.x : apart.z) == 0;
}

} // namespace

void AutopilotRide::Steer(const AutopilotSkill& skill, AutopilotFinger& finger, float step) {
    const cPlayerController& rider = *Hub()->m_GameManager->m_PlayerController;
    m_SinceTap += step;
    // After a tap that missed its cell, the rider is somewhere unexpected for a while before that is noticed.
    const bool surprised = m_SinceTap < skill.reactionTime && !IsOnLane(rider, m_MeantCell, m_MeantHeading);
    if (surprised || !CanSteer(rider)) {
        m_PlannedAt.reset();
        m_CommittedTap.reset();
        return;
    }
    if (!m_CommittedTap) {
        if (m_PlannedAt != TargetOf(rider))
            Plan(rider, skill, step);
        const float wait = m_Turn ? TimeToTap(rider, skill) : std::numeric_limits<float>::infinity();
        if (wait > step + EARLIEST_TAP * skill.timingError)
            return;
        m_CommittedTap = wait + finger.DrawError(skill.timingError);
    }

    *m_CommittedTap -= step;
    if (*m_CommittedTap <= 0 && finger.IsFree()) {
        finger.Tap();
        m_SinceTap = 0;
        m_MeantCell = *m_Turn;
        m_MeantHeading = AutopilotRoute::Across(Point3(rider.m_PlayerDirection));
        m_PlannedAt.reset();
        m_CommittedTap.reset();
    }
}

void AutopilotRide::Plan(const cPlayerController& rider, const AutopilotSkill& skill, float step) {
    const Point3 target = TargetOf(rider);
    const float past = Past(rider, target);
    const bool onTarget = past > -0.5f;
    const Point3 start = onTarget ? target : target - Point3(rider.m_PlayerDirection);
    const bool inTime = past + rider.m_fPlayerSpeed * step * FRAMES_TO_TURN < WINDOW_CLOSES;

    const cMountainManager& course = *Hub()->m_MountainManager;
    m_Map.Survey(course, rider, start, skill);
    m_Turn = AutopilotRoute(m_Map, course, rider, skill)
                 .FirstTurn(start, onTarget && inTime && rider.m_bAllowDirectionChange);
    m_PlannedAt = target;
}

float AutopilotRide::TimeToTap(const cPlayerController& rider, const AutopilotSkill& skill) const {
    // A turn that lies beyond a rail's corner or a drop is for a later plan.
    if (!IsOnLane(rider, *m_Turn, Point3(rider.m_PlayerDirection)))
        return std::numeric_limits<float>::infinity();
    const float toGo = (skill.IsExact() ? WINDOW_OPENS : WINDOW_MIDDLE) - Past(rider, *m_Turn);
    const float speed = rider.m_fPlayerSpeed * (skill.IsExact() ? rider.m_fSpeedRotationMultiplier : 1);
    return toGo / std::max(speed, 0.01f);
}
