#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

/// Space is left-handed, y up, z forward. Angles are degrees. Vectors start as zero, rotations as identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

// Numbers

/// Unlike std::clamp, tolerates low > high.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1, and 1 gives exactly `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return t >= 1 ? to : LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, clamped to 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// How much of `duration` has passed, 0..1. What takes no time is finished.
constexpr float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

/// Eases in and out as `t` goes from 0 to 1.
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
float Round(float value);
/// Truncates and saturates; NaN gives 0. The three below convert the same way.
int ToInt(double value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Stops at the ends of the range rather than overflow.
inline int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

/// A critically damped approach that arrives in about `smoothTime`. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float step);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float step);

// Directions and rotations

/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// By the shortest way, `t` clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace engine
