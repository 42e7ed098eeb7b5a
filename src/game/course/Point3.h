/*
 * Whole-number cell arithmetic that wraps instead of overflowing, with conversions to and from
 * engine vectors. There are two notions of equality: == compares the coordinates, while keyed maps
 * compare only GetHashCode.
 */
#pragma once

#include "engine/math/Math.h"
#include "game/course/PointKey.h"

#include <string>

/// A cell of the course: x and z span the ground, and y is 0.
struct Point3 {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Point3() = default;
    constexpr Point3(int x, int y, int z) : x(x), y(y), z(z) {}
    /// Truncates each component towards zero.
    explicit Point3(engine::Vec3 vector)
        : x(engine::ToInt(vector.x)), y(engine::ToInt(vector.y)), z(engine::ToInt(vector.z)) {}
    explicit operator engine::Vec3() const { return engine::Vec3(x, y, z); }

    constexpr Point3 operator+(Point3 other) const {
        return {Wrapping::Add(x, other.x), Wrapping::Add(y, other.y), Wrapping::Add(z, other.z)};
    }
    constexpr Point3 operator-(Point3 other) const {
        return {Wrapping::Subtract(x, other.x), Wrapping::Subtract(y, other.y), Wrapping::Subtract(z, other.z)};
    }
    constexpr Point3 operator*(int factor) const {
        return {Wrapping::Multiply(x, factor), Wrapping::Multiply(y, factor), Wrapping::Multiply(z, factor)};
    }
    friend constexpr Point3 operator*(int factor, Point3 point) { return point * factor; }
    // The vector loses its fraction before the sum: (1, 0, 1) plus (0.9, 0, -0.9) stays (1, 0, 1).
    Point3 operator+(engine::Vec3 vector) const { return *this + Point3(vector); }
    Point3 operator-(engine::Vec3 vector) const { return *this - Point3(vector); }

    constexpr bool operator==(const Point3&) const = default;
    constexpr bool Equals(Point3 other) const { return *this == other; }
    /// Equality as keyed maps see it: by hash.
    bool Equals(const std::any& other) const { return PointKey::Matches(*this, other); }

    /// Wraps on overflow.
    constexpr std::int32_t GetHashCode() const {
        // Unsigned arithmetic makes the wrap well defined. (1, 0, 3) gives 300,000,001. Different
        // points can share a hash: (10000, 0, 0) and (0, 1, 0) both give 10,000, so they are one
        // key in a PointMap although == tells them apart. Changing the factors changes which
        // points coincide.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y) * 10'000u +
                                         static_cast<std::uint32_t>(z) * 100'000'000u);
    }

    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }
};
