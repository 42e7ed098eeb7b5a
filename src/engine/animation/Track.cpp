/*
 * Holds one property's keys and works out its value at any time. The constructor splits the
 * channel's text into path and property; `Set` keeps the keys sorted with no two at one time, and
 * `Evaluate` relies on both for its binary search and its divisions. Smooth stretches are cubics
 * whose slopes come from the neighbouring keys.
 */
#include "engine/animation/Track.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Property> PROPERTY_NAMES[] = {
    {"position", Property::POSITION}, {"rotation", Property::ROTATION}, {"scale", Property::SCALE},
    {"move", Property::MOVE},         {"turn", Property::TURN},         {"stretch", Property::STRETCH},
    {"active", Property::ACTIVE},
};

// The times must differ, which `Set` ensures for neighbouring keys.
Vec4 SlopeBetween(const Track::Key& from, const Track::Key& to) {
    return (to.m_Value - from.m_Value) / (to.m_Time - from.m_Time);
}

/// The cubic from `from` to `to` over 0..1 that has the given slopes at its ends.
Vec4 Hermite(const Vec4& from, const Vec4& fromSlope, const Vec4& to, const Vec4& toSlope, float t) {
    // The slopes are per unit of `t`, not per second, so callers multiply them by the span.
    const float left = 1 - t;
    return from + (to - from) * Eased(Ease::SMOOTH, t) + fromSlope * (t * left * left) - toSlope * (t * t * left);
}

} // namespace

bool IsRelative(Property property) {
    return property == Property::MOVE || property == Property::TURN || property == Property::STRETCH;
}

Vec4 RestValue(Property property) {
    return Vec4(property == Property::STRETCH ? 1.0f : 0.0f);
}

Track::Track(std::string_view channel) : m_Channel(channel) {
    // An empty channel has no dot either, so `back` is not reached for it.
    if (channel.find('.') == std::string_view::npos || channel.back() == '.')
        throw std::invalid_argument("\"" + m_Channel + "\" is not of the form object.property");
    // A name outside the table leaves the property as `COMPONENT`.
    for (const auto& [name, property] : PROPERTY_NAMES) {
        if (name == PropertyName())
            m_Property = property;
    }
}

// The last dot divides, so object names may contain dots: "?arm/v1.2.turn" gives "arm/v1.2" and
// "turn". The view points into this track's own string.
std::string_view Track::Path() const {
    return std::string_view(m_Channel).substr(0, m_Channel.rfind('.')).substr(IsOptional() ? 1 : 0);
}

std::string_view Track::PropertyName() const {
    return std::string_view(m_Channel).substr(m_Channel.rfind('.') + 1);
}

void Track::Set(const Key& key) {
    const auto place = std::ranges::lower_bound(m_Keys, key.m_Time, {}, &Key::m_Time);
    if (place != m_Keys.end() && place->m_Time == key.m_Time)
        *place = key;
    else
        m_Keys.insert(place, key);
}

Vec4 Track::Evaluate(float time) const {
    // The first key later than `time`. With keys at 0, 1 and 3, time 1 finds the key at 3 and
    // starts from the key at 1 with `t` = 0, which gives that key's value exactly.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Key::m_Time);
    if (next == m_Keys.begin())
        return m_Keys.empty() ? RestValue(m_Property) : next->m_Value;
    const Key& from = *(next - 1);
    if (next == m_Keys.end() || m_Property == Property::ACTIVE)
        return from.m_Value;

    const float span = next->m_Time - from.m_Time;
    const float t = (time - from.m_Time) / span;
    // The ease is that of the key being approached, not of the one being left.
    if (next->m_Ease != Ease::SMOOTH)
        return from.m_Value + (next->m_Value - from.m_Value) * Eased(next->m_Ease, t);
    const auto index = static_cast<std::size_t>(next - m_Keys.begin());
    return Hermite(from.m_Value, SlopeAt(index - 1) * span, next->m_Value, SlopeAt(index) * span, t);
}

Vec4 Track::SlopeAt(std::size_t index) const {
    Vec4 slope(0);
    // The first and last keys are flat, so motion starts and ends at rest.
    if (index == 0 || index + 1 == m_Keys.size())
        return slope;
    const Vec4 before = SlopeBetween(m_Keys[index - 1], m_Keys[index]);
    const Vec4 after = SlopeBetween(m_Keys[index], m_Keys[index + 1]);
    for (int part = 0; part < Vec4::length(); ++part) {
        // The harmonic mean is never steep enough to carry the curve past a neighbouring key.
        if (before[part] * after[part] > 0)
            slope[part] = 2 * before[part] * after[part] / (before[part] + after[part]);
    }
    return slope;
}

} // namespace engine
