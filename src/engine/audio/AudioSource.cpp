/*
 * Keeps each source's own clock, which `AudioDevice` follows; a negative time is the delay left
 * before the sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {

void AudioSource::Play(float delay) {
    static std::uint64_t plays = 0;
    if (!IsRunning())
        return;
    m_Playing = m_Clip;
    // Counted across all sources from 1, since 0 marks a free voice.
    m_PlayNumber = ++plays;
    m_Time = -std::max(delay, 0.0f);
    m_Paused = false;
}

void AudioSource::Stop() {
    m_Playing = {};
    m_Time = 0;
}

bool AudioSource::IsHeld() const {
    return m_Paused || (AudioListener::IsPaused() && !m_IgnoreListenerPause);
}

void AudioSource::OnUpdate() {
    if (!m_Playing || IsHeld())
        return;
    // The delay runs at real speed; pitch counts only once the sound has begun.
    m_Time += Time::UnscaledDelta() * (m_Time < 0 ? 1 : m_Pitch);
    if (m_Time < m_Playing.Length())
        return;
    if (m_Loop)
        m_Time = std::fmod(m_Time, m_Playing.Length());
    else
        Stop();
}

void AudioSource::OnDisable() {
    Stop();
    Leave();
}

} // namespace engine
