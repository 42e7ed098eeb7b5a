#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

/// Grid arithmetic wraps on overflow, as a grid point's hash does: a remote record can send the rider as far as a float
/// reaches, and cells that far away must still be well defined.
namespace Wrapping {
constexpr int Add(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr int Subtract(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr int Multiply(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
} // namespace Wrapping

/// Hasher and key equality of the maps keyed by grid points: two points with one hash are one key.
struct PointKey {
    template <typename Point>
    std::size_t operator()(const Point& point) const {
        return static_cast<std::uint32_t>(point.GetHashCode());
    }

    template <typename Point>
    bool operator()(const Point& a, const Point& b) const {
        return a.GetHashCode() == b.GetHashCode();
    }

    /// The same equality against a value of any type: false unless it is the same kind of point.
    template <typename Point>
    static bool Matches(const Point& point, const std::any& other) {
        const Point* otherPoint = std::any_cast<Point>(&other);
        return otherPoint && PointKey()(point, *otherPoint);
    }
};

template <typename Point, typename Value>
using PointMap = std::unordered_map<Point, Value, PointKey, PointKey>;
