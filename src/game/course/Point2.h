#pragma once

#include "engine/math/Math.h"
#include "game/course/PointKey.h"

#include <string>

/// A point of a whole-number grid. As the key of a course slot, `y` carries the course's z.
struct Point2 {
    int x = 0;
    int y = 0;

    constexpr Point2() = default;
    constexpr Point2(int x, int y) : x(x), y(y) {}

    constexpr Point2 operator+(Point2 other) const { return {Wrapping::Add(x, other.x), Wrapping::Add(y, other.y)}; }
    constexpr Point2 operator-(Point2 other) const {
        return {Wrapping::Subtract(x, other.x), Wrapping::Subtract(y, other.y)};
    }
    constexpr Point2 operator*(int factor) const {
        return {Wrapping::Multiply(x, factor), Wrapping::Multiply(y, factor)};
    }
    /// The vector's components are first truncated towards zero.
    Point2 operator+(engine::Vec2 vector) const { return *this + Truncate(vector); }
    Point2 operator-(engine::Vec2 vector) const { return *this - Truncate(vector); }

    constexpr bool operator==(const Point2&) const = default;
    constexpr bool Equals(Point2 other) const { return *this == other; }
    /// Equality as keyed maps see it: by hash.
    bool Equals(const std::any& other) const { return PointKey::Matches(*this, other); }

    /// Wraps on overflow.
    constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y) * 10'000u);
    }

    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

private:
    static Point2 Truncate(engine::Vec2 vector) { return {engine::ToInt(vector.x), engine::ToInt(vector.y)}; }
};
