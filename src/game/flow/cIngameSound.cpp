/*
 * Brings one audio source in line with the audio manager's switch at start and on enabling, with
 * all starting and stopping done in SetSoundEnabled.
 */
#include "game/flow/cIngameSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/flow/cAudioManager.h"

using namespace engine;

void cIngameSound::OnStart() {
    m_AudioManager = cAudioManager::m_Instance;
    m_AudioManager->RegisterInGameSound(this);
    m_AudioSource = GetObject().Get<AudioSource>();
    ApplySoundSwitch();
}

void cIngameSound::OnEnable() {
    ApplySoundSwitch();
}

bool cIngameSound::HasActiveSource() const {
    return m_AudioSource && m_AudioSource->IsEnabled() && GetObject().IsActive();
}

void cIngameSound::ApplySoundSwitch() {
    // A source that already plays while sound is on is left alone, so enabling does not call Play
    // on it again. Before OnStart the source is empty, so the test ends before it reaches the
    // manager, which is empty too.
    if (HasActiveSource() && !(m_AudioManager->IsAudioEnabled() && m_AudioSource->IsPlaying()))
        SetSoundEnabled(m_AudioManager->IsAudioEnabled());
}

void cIngameSound::SetSoundEnabled(bool bEnabled) {
    if (!HasActiveSource())
        return;
    if (!bEnabled)
        m_AudioSource->Stop();
    else if (m_bAutoPlay)
        m_AudioSource->Play();
}

void cIngameSound::SetSoundPaused(bool bPaused) {
    if (!m_AudioSource)
        return;
    if (bPaused)
        m_AudioSource->Pause();
    else
        m_AudioSource->Resume();
}

void cIngameSound::UpdateAudioClip(AudioClip clip) {
    m_AudioSource->m_Clip = clip;
}
