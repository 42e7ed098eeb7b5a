#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

/// Plays one clip at a time, from its object's position. It keeps its own unscaled time, so the game behaves the
/// same with and without a sound device; the device only follows it. Turning inactive stops it.
class AudioSource final : public Component, public Registry<AudioSource> {
public:
    /// Starts `m_Clip` from its beginning, after `delay` seconds; it counts as playing meanwhile.
    void Play(float delay = 0);
    void Stop();
    void Pause() { m_Paused = true; }
    void Resume() { m_Paused = false; }
    /// False while this source is paused, but not merely because the listener is.
    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Playing && m_Paused; }
    /// Paused itself, or by the listener.
    bool IsHeld() const;
    /// Seconds into the clip; below 0 during the delay.
    float PlayTime() const { return m_Time; }

    /// What is playing or paused, which a later change of `m_Clip` does not affect.
    AudioClip PlayingClip() const { return m_Playing; }
    /// Different for every `Play` of every source.
    std::uint64_t PlayNumber() const { return m_PlayNumber; }

    AudioClip m_Clip;
    /// 0 to 1.
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    /// Panned and faded by where it is from the listener; otherwise heard the same everywhere.
    bool m_Spatial = false;
    /// For a sound that the rest has been paused to make room for.
    bool m_IgnoreListenerPause = false;

private:
    void OnEnable() override { Join(); }
    void OnUpdate() override;
    void OnDisable() override;

    AudioClip m_Playing;
    std::uint64_t m_PlayNumber = 0;
    float m_Time = 0;
    bool m_Paused = false;
};

} // namespace engine
