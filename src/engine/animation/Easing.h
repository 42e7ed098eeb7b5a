#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a value travels to a key from the key before it.
enum class Ease {
    SMOOTH,  ///< Flows through keys without overshooting them; slows at the ends and where it turns back.
    LINEAR,  ///< One speed.
    IN,      ///< Starts slowly and arrives fast, like a fall.
    OUT,     ///< Starts fast and arrives slowly, like a throw.
    BACK,    ///< Overshoots once and settles.
    BOUNCE,  ///< Arrives and rebounds, like a dropped ball.
    ELASTIC, ///< Overshoots and rings, like a spring.
    STEP,    ///< Holds, then jumps.
};

/// The share of the way covered at `t`, from 0 to 1. It is exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

/// The ease that clip files call `name`: its member's name in lower case.
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace engine
