#pragma once

#include "AutopilotFinger.h"
#include "AutopilotJump.h"
#include "AutopilotRide.h"
#include "AutopilotSkill.h"

#include <cstdint>
#include <string_view>

/// Plays the ride and the super jump by touches alone, and clears the ride's tutorial cards and the stage result.
/// Every other page it leaves alone. It has dice of its own, so it never changes what the game draws.
class Autopilot {
public:
    explicit Autopilot(std::uint64_t seed = 0) : m_Finger(seed) {}

    /// "off", or a name from `AutopilotSkill::Named`. False for any other.
    bool SetMode(std::string_view mode);
    bool IsOn() const { return m_Skill.has_value(); }
    /// Makes the touches of the coming frame, which will last `step` seconds.
    void BeforeFrame(float step);

private:
    /// True while a page of its own is up.
    bool ClearCards(float step);

    std::optional<AutopilotSkill> m_Skill;
    AutopilotFinger m_Finger;
    AutopilotRide m_Ride;
    AutopilotJump m_Jump;
    float m_ReadingTime = 0;
};
