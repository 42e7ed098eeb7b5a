/*
 * Implements the number, damping and rotation helpers. The overloads for floats and vectors share
 * templates, the integer conversions all end in `ToInt`, and the rotations build on `Normalized`
 * and `AngleAxis`. `Euler` and `ToEuler` must keep the same order of axes.
 */
#include "engine/math/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    // Testing the length first keeps a zero vector from becoming NaN, and callers can compare the
    // result with zero to detect a missing direction.
    return length > SHORTEST_DIRECTION ? vector / length : Vector(0);
}

// Solves the damped spring exactly over `step` instead of adding up small moves, so a long step
// stays stable and two half steps match one whole step but for rounding.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float step) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * step);
    const T offset = current - target;
    const T drive = (velocity + offset * stiffness) * step;
    const T newOffset = (offset + drive) * decay;
    // A negative product means that the step went past the target. It ends there with no velocity,
    // or the next call would carry on beyond it.
    if (glm::dot(offset, newOffset) < 0) {
        velocity = T(0);
        return target;
    }
    velocity = (velocity - drive * stiffness) * decay;
    return target + newOffset;
}

// Turns -90 into 270, but takes a tiny negative such as -0.00001 as 0, so that rounding does not
// make a level angle read almost 360.
float ToFullTurn(double radians) {
    constexpr double NOISE = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    // Taking the target whole when it is within reach prevents overshooting: by steps of 1 towards
    // 10, 8 gives 9 and 9.5 gives 10.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return glm::distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float Repeat(float value, float length) {
    // For -1 and 360 the floor is -1, which gives 359. The clamp catches results that rounding
    // pushes just outside the range.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, so 0 matches nothing but 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Round(float value) {
    return std::nearbyint(value);
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // A double holds both limits of int exactly. The clamp and the NaN test must come before the
    // cast, which is undefined for values that int cannot hold.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) {
    return ToInt(Round(value));
}

int FloorToInt(float value) {
    return ToInt(std::floor(value));
}

int CeilToInt(float value) {
    return ToInt(std::ceil(value));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step) {
    return Damp(current, target, velocity, smoothTime, step);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float step) {
    return Damp(current, target, velocity, smoothTime, step);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Vec3 ToEuler(Quat rotation) {
    // The columns are the turned right, up and forward axes.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToFullTurn(std::atan2(-axes[2].y, level));
    // Looking straight up or down, roll and yaw are the same turn; it is all called yaw.
    if (level < SHORTEST_DIRECTION)
        return {pitch, ToFullTurn(std::atan2(-axes[0].z, axes[0].x)), 0};
    // Pitch stays within 90 degrees of level, so angles may return in another form of the same
    // rotation: (120, 0, 0) comes back as (60, 180, 180).
    return {pitch, ToFullTurn(std::atan2(axes[2].x, axes[2].z)), ToFullTurn(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    // The cross product vanishes when `up` is parallel to `forward`. World up is tried next, and
    // if `forward` is vertical too, `RIGHT` is certain to be perpendicular to it.
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0))
        right = Normalized(glm::cross(UP, forward));
    if (right == Vec3(0))
        right = RIGHT;
    return glm::quat_cast(Mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // The columns are the scaled axes and the position, which equals multiplying the three
    // matrices. `rotation` must have length 1, or it would scale as well.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
