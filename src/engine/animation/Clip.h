#pragma once

#include "engine/animation/Track.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Clip;

/// Clips never change once they are shared, so any number of players can hold one.
using ClipPtr = std::shared_ptr<const Clip>;

/// A named piece of animation: tracks of keys, and events. Times are in seconds.
/// Most come from the files that docs/CLIPS.md describes (see `Clips`); a scene can also write one out:
///
///     Clip("PopIn").Key("Card.scale", 0, 0.6f).Key("Card.scale", 0.25f, 1, Ease::BACK).Share()
class Clip {
public:
    enum class Axis { X, Y, Z };

    struct Cue {
        float m_Time = 0;
        std::string m_Event;
    };

    explicit Clip(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    /// The time of the last key or event, unless `Lasting` made it longer.
    float Length() const { return m_Length; }
    bool Loops() const { return m_bLoops; }
    float FadeTime() const { return m_FadeTime; }
    const std::vector<Track>& Tracks() const { return m_Tracks; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return m_Cues; }

    // Writing

    /// Adds a key to a channel, which `Track` describes. A relative channel starts at rest unless it has a key at 0.
    Clip& Key(std::string_view channel, float time, const Vec4& value, Ease ease = Ease::SMOOTH);
    Clip& Key(std::string_view channel, float time, const Vec3& value, Ease ease = Ease::SMOOTH);
    /// One number stands for all parts: an even scale, an opacity, or 1 and 0 for an active flag.
    Clip& Key(std::string_view channel, float time, float value, Ease ease = Ease::SMOOTH);
    /// Has the player raise the event of that name when it passes `time`.
    Clip& EventAt(float time, std::string event);
    Clip& Lasting(float seconds);
    Clip& Looping(bool loops = true);
    /// Blends in over `seconds` from whatever pose the clip before it left.
    Clip& FadingIn(float seconds);
    ClipPtr Share() const { return std::make_shared<const Clip>(*this); }

    // Making one clip of another

    Clip& Rename(std::string name);
    Clip& SpeedUp(float factor);
    /// Reflects the motion along an axis, and swaps the objects whose names end in "_l" and "_r".
    Clip& Mirror(Axis axis);

private:
    Track& TrackFor(std::string_view channel);

    std::string m_Name;
    float m_Length = 0;
    float m_FadeTime = 0;
    bool m_bLoops = false;
    std::vector<Track> m_Tracks;
    std::vector<Cue> m_Cues;
};

} // namespace engine
