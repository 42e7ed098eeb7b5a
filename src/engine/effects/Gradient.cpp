/*
 * Looks up colour and alpha separately, each in its own keys, so the two lists may differ in
 * length and in times.
 */
#include "engine/effects/Gradient.h"

namespace engine {
namespace {

template <class Key, class Value>
Value Between(const std::vector<Key>& keys, Value Key::*value, float time) {
    if (keys.empty())
        return Key().*value;
    // Finds the first key later than `time`. The key before it is never later than `time`, so the
    // two times given to InverseLerp differ.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin() || after == keys.end())
        return (after == keys.begin() ? keys.front() : keys.back()).*value;
    const Key& before = *std::prev(after);
    return Lerp(before.*value, *after.*value, InverseLerp(before.time, after->time, time));
}

} // namespace

Color Gradient::Evaluate(float time) const {
    return Between(colorKeys, &ColorKey::color, time).WithAlpha(Between(alphaKeys, &AlphaKey::alpha, time));
}

} // namespace engine
