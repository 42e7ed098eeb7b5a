#pragma once

#include "engine/animation/ClipRunner.h"

#include <string_view>
#include <vector>

namespace engine {

/// Plays clips by name, one at a time. Asking for a clip that it does not have is a fault, and changes nothing.
/// It stops when its object turns inactive; a clip started while the object is inactive waits for it.
class ClipPlayer final : public ClipRunner {
public:
    enum class Culling {
        ALWAYS,         ///< Runs whether or not anything of it can be seen.
        RENDERER_BASED, ///< Waits while every object that its clip moves is inactive.
    };

    /// Replaces a clip of the same name. The first clip added is the default until another is chosen.
    void AddClip(const ClipPtr& clip);
    /// Adds every clip of a file, such as "clips/riders/course".
    void AddClips(std::string_view file);
    const std::vector<ClipPtr>& AllClips() const { return m_Clips; }
    /// The clip of that name, or null.
    ClipPtr FindClip(std::string_view name) const;

    const ClipPtr& DefaultClip() const { return m_Default; }
    void SetDefaultClip(std::string_view name);
    /// Adds the clip as well.
    void SetDefaultClip(const ClipPtr& clip);

    /// Starts a clip from its beginning and empties the queue. A loop that is playing already just goes on.
    void Play(std::string_view name);
    /// Plays the default clip.
    void Play();
    /// Plays a clip when those before it have ended, or now if none is playing.
    void PlayQueued(std::string_view name);
    /// Leaves the objects as they are, and empties the queue.
    void Stop();
    /// Takes the playing clip back to its beginning.
    void Rewind();
    /// Plays a clip from that share of its length on, so that copies of one model are out of step.
    void SetNormalisedTime(std::string_view name, float share);
    /// Stops, and poses the objects as the clip has them at `time`. No events are raised.
    void Sample(std::string_view name, float time);
    /// Samples the default clip.
    void Sample(float time);

    bool IsPlaying() const { return RunningClip() != nullptr; }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && RunningClip()->Name() == name; }
    /// In seconds, whatever the speed.
    float Length(std::string_view name) const;

    /// Starts the default clip whenever the player is enabled with nothing playing.
    bool m_bPlayOnEnable = false;
    Culling m_Culling = Culling::ALWAYS;

private:
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

    ClipPtr Require(std::string_view name) const;
    std::string_view DefaultName() const;

    std::vector<ClipPtr> m_Clips;
    std::vector<ClipPtr> m_Queue;
    ClipPtr m_Default;
};

} // namespace engine
