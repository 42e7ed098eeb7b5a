/*
 * Turns a share of time into a share of distance, without keeping state. `Eased` answers both ends
 * itself, so the curves behind it matter only strictly between 0 and 1.
 */
#include "engine/animation/Easing.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Ease> EASE_NAMES[] = {
    {"smooth", Ease::SMOOTH}, {"linear", Ease::LINEAR}, {"in", Ease::IN},           {"out", Ease::OUT},
    {"back", Ease::BACK},     {"bounce", Ease::BOUNCE}, {"elastic", Ease::ELASTIC}, {"step", Ease::STEP},
};

// Peaks near 1.1 at about `t` = 0.58, then comes back to 1.
float Back(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.7f;
    const float left = t - 1;
    return 1 + left * left * ((TEN_PERCENT_OVERSHOOT + 1) * left + TEN_PERCENT_OVERSHOOT);
}

// Each hop is a parabola that is 1 at its take-off and its landing. The first takes off at -0.4,
// so `t` = 0 is the middle of it, at 1 - 6.25 * 0.4 * 0.4 = 0. The second dips to about 0.8.
float Bounce(float t) {
    constexpr float FALL_TIME = 0.4f;
    constexpr float GRAVITY = 1 / (FALL_TIME * FALL_TIME);
    constexpr float LANDINGS[] = {FALL_TIME, 0.76f, 0.93f, 1};
    float takeOff = -FALL_TIME;
    for (const float landing : LANDINGS) {
        if (t <= landing)
            return 1 - GRAVITY * (t - takeOff) * (landing - t);
        takeOff = landing;
    }
    return 1;
}

// The cosine swings about 1 while the fourth power fades it: `t` = 0.2 gives 1 + 0.8^4, about
// 1.41.
float Elastic(float t) {
    constexpr float SWINGS = 2.5f;
    const float left = 1 - t;
    return 1 - left * left * left * left * std::cos(t * SWINGS * 2 * std::numbers::pi_v<float>);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::SMOOTH:
        return t * t * (3 - 2 * t);
    case Ease::LINEAR:
        return t;
    case Ease::IN:
        return t * t;
    case Ease::OUT:
        return t * (2 - t);
    case Ease::BACK:
        return Back(t);
    case Ease::BOUNCE:
        return Bounce(t);
    case Ease::ELASTIC:
        return Elastic(t);
    // Stays at 0 until the check for `t` >= 1 above gives the jump.
    case Ease::STEP:
        break;
    }
    return 0;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (const auto& [text, ease] : EASE_NAMES) {
        if (text == name)
            return ease;
    }
    return std::nullopt;
}

} // namespace engine
