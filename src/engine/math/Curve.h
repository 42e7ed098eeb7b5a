#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time. It gives its keys' values exactly and is flat beyond its ends; without keys it is 0.
class Curve {
public:
    struct Key {
        float time = 0, value = 0;
        /// Change of value per unit of time on arriving at the key and on leaving it.
        float inSlope = 0, outSlope = 0;
    };

    Curve() = default;
    /// Keys in rising time. Left without slopes, the curve eases from each key to the next.
    Curve(std::initializer_list<Key> keys) : m_Keys(keys) {}

    /// Straight lines between the keys.
    static Curve Linear(std::vector<Key> keys);
    /// Flows through the keys without a corner and without overshooting any.
    static Curve Smooth(std::vector<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_Keys; }
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

private:
    std::vector<Key> m_Keys;
};

} // namespace engine
