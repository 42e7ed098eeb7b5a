#pragma once

#include <optional>
#include <string_view>

/// How well the autopilot plays.
struct AutopilotSkill {
    /// "expert" plans exactly; "human" is how the difficulty is tuned. Both avoid the premium pickup, because it stops
    /// the ride; "collector" is an expert and "newcomer" a human who heads for it.
    static std::optional<AutopilotSkill> Named(std::string_view name) {
        const bool collects = name == "collector" || name == "newcomer";
        if (name == "expert" || name == "collector")
            return AutopilotSkill{.wantsPremiumPickup = collects};
        if (name == "human" || name == "newcomer")
            return AutopilotSkill{
                .seesOnlyScreen = true, .reactionTime = 0.25f, .timingError = 0.05f, .wantsPremiumPickup = collects};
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
