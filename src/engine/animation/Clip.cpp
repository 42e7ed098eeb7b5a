/*
 * Builds clips through chained calls and turns finished ones into variants. Keys and events both
 * stretch the length through `Lasting`, so it covers everything added. `SpeedUp` and `Mirror` work
 * on what the clip holds at that moment, so keys added afterwards are neither scaled nor
 * reflected.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::string OtherSide(std::string channel) {
    // For "Arm_l.rotation" the last dot is at 5, the path is "Arm_l", and the letter at 4 becomes
    // 'r'. Only the end of the path counts.
    const std::size_t dot = channel.rfind('.');
    const std::string_view path = std::string_view(channel).substr(0, dot);
    if (path.ends_with("_l") || path.ends_with("_r"))
        channel[dot - 1] = path.ends_with("_l") ? 'r' : 'l';
    return channel;
}

/// What a reflection multiplies the property by: it reverses a move along its axis, and turns about the other two.
Vec4 Reflection(Property property, Clip::Axis axis) {
    Vec4 alongAxis(1);
    alongAxis[static_cast<int>(axis)] = -1;
    if (property == Property::POSITION || property == Property::MOVE)
        return alongAxis;
    // For X, a position is multiplied by (-1, 1, 1, 1) and a rotation by (1, -1, -1, -1).
    if (property == Property::ROTATION || property == Property::TURN)
        return -alongAxis;
    // Other properties, such as a scale or a colour, have no direction to reverse.
    return Vec4(1);
}

} // namespace

Clip& Clip::Key(std::string_view channel, float time, const Vec4& value, Ease ease) {
    TrackFor(channel).Set({time, value, ease});
    return Lasting(time);
}

Clip& Clip::Key(std::string_view channel, float time, const Vec3& value, Ease ease) {
    return Key(channel, time, Vec4(value, 1), ease);
}

Clip& Clip::Key(std::string_view channel, float time, float value, Ease ease) {
    return Key(channel, time, Vec4(value), ease);
}

Clip& Clip::EventAt(float time, std::string event) {
    // Inserting behind equal times keeps events of the same moment in the order they were added.
    m_Cues.insert(std::ranges::upper_bound(m_Cues, time, {}, &Cue::m_Time), {time, std::move(event)});
    return Lasting(time);
}

Clip& Clip::Lasting(float seconds) {
    // The length can only grow: `Lasting(1)` leaves a clip of 2 seconds as it is.
    m_Length = std::max(m_Length, seconds);
    return *this;
}

Clip& Clip::Looping(bool loops) {
    m_bLoops = loops;
    return *this;
}

Clip& Clip::FadingIn(float seconds) {
    m_FadeTime = seconds;
    return *this;
}

Clip& Clip::Rename(std::string name) {
    m_Name = std::move(name);
    return *this;
}

Clip& Clip::SpeedUp(float factor) {
    for (Track& track : m_Tracks) {
        // Built directly rather than by `TrackFor`, which would add a rest key; the one that a
        // relative track already has is copied with the others.
        Track faster(track.Channel());
        for (const Track::Key& key : track.Keys())
            faster.Set({key.m_Time / factor, key.m_Value, key.m_Ease});
        track = std::move(faster);
    }
    for (Cue& cue : m_Cues)
        cue.m_Time /= factor;
    m_Length /= factor;
    return *this;
}

Clip& Clip::Mirror(Axis axis) {
    for (Track& track : m_Tracks) {
        Track mirrored(OtherSide(track.Channel()));
        const Vec4 reflection = Reflection(track.GetProperty(), axis);
        for (const Track::Key& key : track.Keys())
            mirrored.Set({key.m_Time, key.m_Value * reflection, key.m_Ease});
        // A left and a right track trade names, so renaming them one by one never leaves two
        // tracks with one channel.
        track = std::move(mirrored);
    }
    return *this;
}

Track& Clip::TrackFor(std::string_view channel) {
    const auto found = std::ranges::find(m_Tracks, channel, &Track::Channel);
    if (found != m_Tracks.end())
        return *found;
    Track& track = m_Tracks.emplace_back(channel);
    // Gives a relative channel its starting point, so that a first key at 0.5 is reached from rest
    // instead of holding from the start.
    if (IsRelative(track.GetProperty()))
        track.Set({0, RestValue(track.GetProperty())});
    return track;
}

} // namespace engine
