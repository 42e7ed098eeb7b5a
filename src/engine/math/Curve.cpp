/*
 * Derives the slopes of a curve's keys and blends between neighbouring keys with a cubic. Both
 * builders take their keys in rising time, since neither sorts them and `Evaluate` searches by
 * halving.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(std::vector<Key> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        // Each segment sets only its own two ends, so the first inSlope and the last outSlope stay
        // as given. Two keys at one time get 0, not a division by zero.
        keys[i - 1].outSlope = keys[i].inSlope = span > 0 ? (keys[i].value - keys[i - 1].value) / span : 0;
    }
    Curve curve;
    curve.m_Keys = std::move(keys);
    return curve;
}

Curve Curve::Smooth(std::vector<Key> keys) {
    Curve curve = Linear(std::move(keys));
    for (size_t i = 1; i + 1 < curve.m_Keys.size(); ++i) {
        Key& key = curve.m_Keys[i];
        // The harmonic mean of the two slopes is never steep enough to overshoot.
        const float product = key.inSlope * key.outSlope;
        // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. Opposite signs or a flat side give 0, so a peak
        // stays at its key.
        key.inSlope = key.outSlope = product > 0 ? 2 * product / (key.inSlope + key.outSlope) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0;
    // The first key later than `time`. Of keys that share a time the last one counts, and `span`
    // below is above 0.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::time);
    if (next == m_Keys.begin())
        return next->value;
    const Key& from = *(next - 1);
    if (next == m_Keys.end())
        return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Zero at both ends, so the keys' values stay exact. When both slopes equal the segment's own,
    // the curved parts cancel and a straight line is left.
    const float bend = span * t * (1 - t) * (from.outSlope * (1 - t) - next->inSlope * t);
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) + bend;
}

} // namespace engine
