/*
 * Plays one piece of music at a time over two sources, with m_CurrentMusicSource as the index of
 * the one in use. PlayMusic prepares a source, then either swaps to it at once or starts a fade
 * that UpdateMusicFade carries to its end. UpdateMusicQueue starts waiting pieces through
 * PlayMusic, but holds them back while a fade runs. CreateMusicSources has to come first, since it
 * fills the sources and clips that the others look up.
 */
#include "game/flow/cAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumName.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

using namespace engine;

void cAudioManager::CreateMusicSources() {
    for (size_t i = 0; i < m_MusicSource.size(); ++i)
        m_MusicSource[i] = CreateSource(fmt::format("Music_{}", i));

    for (const cMusicClipInfo& info : m_MusicList)
        m_MusicClipInfo[info.music] = info;
    // A piece outside this list gets no clip here, and without one m_Musiclips.at in PlayMusic
    // throws.
    for (const eMusic music : {eMusic::MAIN_MENU, eMusic::GAME_OVER}) {
        if (!m_MusicClipInfo.contains(music))
            throw std::invalid_argument("the music " + EnumName(music) + " is not listed");
        m_Musiclips[music] = AudioClip::Load(m_MusicClipInfo[music].filePath);
    }
}

AudioSource& cAudioManager::CurrentMusicSource() const {
    return *m_MusicSource[m_CurrentMusicSource];
}

void cAudioManager::PlayMusic(eMusic music) {
    PlayMusic(music, m_MusicShouldFadeInOut, m_MusicFadeTime);
}

void cAudioManager::PlayMusic(eMusic music, bool bFade, float fFadeTime) {
    AudioSource& current = CurrentMusicSource();
    // A repeat is ignored only when the piece is audible and no fade runs. During a fade-out the
    // same piece must get through, or it would fade to silence despite the request.
    if (music == m_CurrentMusic && current.IsPlaying() && current.m_Volume != 0.0f &&
        m_MusicSwitchState == eMusicSwitchState::DONE)
        return;

    const cMusicClipInfo& info = m_MusicClipInfo.at(music);
    // A fade in from silence stays on the current source, because UpdateMusicFade changes only
    // that one. Otherwise the other source is prepared while the current one plays on.
    AudioSource& next = bFade && !current.IsPlaying() ? current : *m_MusicSource[1 - m_CurrentMusicSource];
    next.m_Clip = m_Musiclips.at(music);
    next.m_Loop = info.looped;
    next.m_Volume = bFade ? 0.0f : info.volume;
    m_CurrentMusic = music;
    // Kept for later: after a fade-out, the fade-in begins in UpdateMusicFade, where info is out
    // of reach.
    m_fMusicFadeEndVolume = info.volume;

    if (bFade && current.IsPlaying()) {
        BeginMusicFade(eMusicSwitchState::FADE_OUT_THEN_IN, current.m_Volume, fFadeTime);
        return;
    }
    if (bFade) {
        BeginMusicFade(eMusicSwitchState::FADE_IN, 0.0f, fFadeTime);
    } else {
        current.Stop();
        m_CurrentMusicSource = 1 - m_CurrentMusicSource;
        m_MusicSwitchState = eMusicSwitchState::DONE;
    }
    if (m_bMusicEnabled)
        next.Play();
}

void cAudioManager::QueueMusic(eMusic music, std::optional<float> fFadeAfter) {
    m_MusicQueue.push_back({.m_Music = music, .m_fFadeAfter = fFadeAfter});
}

void cAudioManager::QueueMusic(eMusic music, bool bFade, float fFadeTime, std::optional<float> fFadeAfter) {
    m_MusicQueue.push_back({music, true, fFadeTime, bFade, fFadeAfter});
}

void cAudioManager::StopMusic() {
    StopMusic(m_MusicShouldFadeInOut, m_MusicFadeTime, false);
}

void cAudioManager::StopMusic(bool bFadeOut, float fFadeOutTime, bool clearQueue) {
    if (bFadeOut) {
        // Starting from the present volume avoids a jump when a fade is cut short. The new state
        // also drops a pending FADE_OUT_THEN_IN, so the prepared piece is not started.
        BeginMusicFade(eMusicSwitchState::FADE_OUT, CurrentMusicSource().m_Volume, fFadeOutTime);
    } else {
        CurrentMusicSource().Stop();
        m_MusicSwitchState = eMusicSwitchState::DONE;
    }
    if (clearQueue)
        ClearQueue();
}

void cAudioManager::BeginMusicFade(eMusicSwitchState state, float startVolume, float fFadeTime) {
    m_MusicSwitchState = state;
    m_fMusicFadeStartVolume = startVolume;
    m_fCurrentMusicFadeTime = fFadeTime;
    m_fMusicFadeTimer = 0.0f;
}

void cAudioManager::UpdateMusicFade() {
    using enum eMusicSwitchState;
    if (m_MusicSwitchState == DONE)
        return;
    m_fMusicFadeTimer = std::min(1.0f, m_fMusicFadeTimer + Progress(Time::Delta(), m_fCurrentMusicFadeTime));
    const float endVolume = m_MusicSwitchState == FADE_IN ? m_fMusicFadeEndVolume : 0.0f;
    // The timer is a share from 0 to 1, not seconds: fading out from 0.8, a timer of 0.25 gives
    // 0.6.
    CurrentMusicSource().m_Volume = Lerp(m_fMusicFadeStartVolume, endVolume, m_fMusicFadeTimer);
    if (m_fMusicFadeTimer < 1.0f)
        return;

    const eMusicSwitchState finished = std::exchange(m_MusicSwitchState, DONE);
    if (finished != FADE_IN)
        CurrentMusicSource().Stop();
    if (finished == FADE_OUT_THEN_IN) {
        // The index must flip before Play and the new fade, as both act on the current source. The
        // fade-in takes as long as the fade-out did.
        m_CurrentMusicSource = 1 - m_CurrentMusicSource;
        CurrentMusicSource().Play();
        BeginMusicFade(FADE_IN, 0.0f, m_fCurrentMusicFadeTime);
    }
}

void cAudioManager::UpdateMusicQueue() {
    if (m_MusicQueue.empty() || m_MusicSwitchState != eMusicSwitchState::DONE)
        return;
    // A copy, because pop_front destroys the entry before its fields are used.
    const sQueue next = m_MusicQueue.front();
    const AudioSource& current = CurrentMusicSource();
    // Without m_fFadeAfter the entry waits for the current piece to end. With 30 it waits until
    // the play time has passed 30.
    if (current.IsPlaying() && !(next.m_fFadeAfter && *next.m_fFadeAfter < current.PlayTime()))
        return;

    m_MusicQueue.pop_front();
    if (next.m_bOverrideFade)
        PlayMusic(next.m_Music, next.m_bFade, next.m_fFadeTime);
    else
        PlayMusic(next.m_Music);
}
