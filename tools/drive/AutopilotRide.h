#pragma once

#include "AutopilotMap.h"

#include <optional>

class AutopilotFinger;

/// Steers down the course. It plans afresh at every tile step, and times one tap at a time.
class AutopilotRide {
public:
    void Steer(const AutopilotSkill& skill, AutopilotFinger& finger, float step);

private:
    void Plan(const cPlayerController& rider, const AutopilotSkill& skill, float step);
    /// Seconds from now until the best moment to tap for the planned turn.
    float TimeToTap(const cPlayerController& rider, const AutopilotSkill& skill) const;

    AutopilotMap m_Map;
    /// The rider's target when the plan was made; nothing when there is no plan.
    std::optional<Point3> m_PlannedAt;
    std::optional<Point3> m_Turn;
    /// Seconds until a tap that can no longer be taken back.
    std::optional<float> m_CommittedTap;

    // The last tap, and the lane that it was meant to lead to
    float m_SinceTap = std::numeric_limits<float>::infinity();
    Point3 m_MeantCell;
    Point3 m_MeantHeading;
};
