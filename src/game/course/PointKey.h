#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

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
