#pragma once

#include <optional>
#include <string_view>

/// How well the autopilot plays.
struct AutopilotSkill {
    /// "expert" plans exactly; "human" is how the difficulty is tuned; "collector" is an expert who heads for the
    /// premium pickup, which the others avoid because it stops the ride.
    static std::optional<AutopilotSkill> Named(std::string_view name) {
        if (name == "expert")
            return AutopilotSkill{};
        if (name == "collector")
            return AutopilotSkill{.wantsPremiumPickup = true};
        if (name == "human")
            return AutopilotSkill{.seesOnlyScreen = true, .reactionTime = 0.25f, .timingError = 0.05f};
        return std::nullopt;
    }

    bool IsExact() const { return timingError == 0; }

    bool seesOnlyScreen = false;
    /// Seconds.
    float reactionTime = 0;
    /// The standard deviation of a tap from its moment, in seconds.
    float timingError = 0;
    bool wantsPremiumPickup = false;
};
