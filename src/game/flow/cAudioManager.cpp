/*
 * Sets up the single audio manager that outlives scene changes, and applies the player's switches
 * and pauses to effects, music and ambience. Creation builds the sources, and the start reads the
 * saved switches before it asks for the menu music. After that, each frame advances the fades and
 * then the music queue.
 */
#include "game/flow/cAudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/ads/AdFrameworkManager.h"
#include "game/flow/cIngameSound.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"

using namespace engine;

void cAudioManager::OnCreate() {
    // A later manager destroys itself before it subscribes or builds sources, so the first one
    // stays in charge.
    if (m_Instance) {
        Destroy();
        return;
    }
    m_Instance = this;
    GetObject().KeepAcrossScenes();
    AdFrameworkManager::AdvertsHaveAudio.Add(this, &cAudioManager::AdvertsHaveAudio);

    CreateChannels();
    CreateAmbientSources();
    CreateMusicSources();
}

Ref<AudioSource> cAudioManager::CreateSource(const std::string& name) {
    return GetObject().AddChild(name).Add<AudioSource>();
}

void cAudioManager::OnStart() {
    using enum cSaveDataComponent_Player::ePlayerSettings;
    const auto* player = Hub()->m_SaveDataPlayer()->GetSaveData();
    // The save holds "disabled" flags, hence the negation.
    m_bMusicEnabled = !player->GetPlayerSetting(PLAYER_HAS_DISBLED_AUDIO);
    m_bSoundEnabled = !player->GetPlayerSetting(PLAYER_HAS_DISBLED_SFX);

    if (m_AutoAttachToAudioListener)
        AttachToListener();
    PlayMusic(eMusic::MAIN_MENU);
}

void cAudioManager::AttachToListener() {
    const Ref<Object> listener = AudioListener::Ear();
    if (!listener) {
        Log::Error("There is no Audio Listener in the scene!");
        return;
    }
    GetObject().SetParent(listener);
    GetObject().SetLocalPosition({});
}

void cAudioManager::OnUpdate() {
    // The ambience's state is left untouched during a pause, so a fade goes on from where it
    // stood.
    if (!m_bSoundsPaused)
        UpdateAmbience();
    if (m_bMusicEnabled)
        UpdateMusicFade();
    UpdateSoundFades();
    UpdateMusicQueue();
}

void cAudioManager::ToggleMusicGlobal(bool bEnabled) {
    // The new value is stored before the comparison, and a repeated one ends here without
    // disturbing the music.
    if (std::exchange(m_bMusicEnabled, bEnabled) == bEnabled)
        return;
    // Both tracks stop but m_CurrentMusic is kept, so switching back on knows what to play.
    if (!bEnabled)
        for (const Ref<AudioSource>& source : m_MusicSource)
            source->Stop();
    else if (m_CurrentMusic != eMusic::NOT_SET)
        PlayMusic(m_CurrentMusic);
}

void cAudioManager::ToggleSoundsGlobal(bool bEnabled) {
    if (m_bSoundEnabled && !bEnabled)
        StopAllSounds();
    m_bSoundEnabled = bEnabled;

    for (const Ref<cIngameSound>& sound : m_IngameSounds)
        if (sound)
            sound->SetSoundEnabled(bEnabled);

    // During a cross-fade both ambience sources sound.
    for (const Ref<AudioSource>& source : m_Ambient) {
        // Stopping leaves the clip in place, which lets a source start again when sounds return.
        if (bEnabled && source->m_Clip)
            source->Play();
        else
            source->Stop();
    }
}

void cAudioManager::RegisterInGameSound(cIngameSound* sound) {
    // Drops sounds that no longer exist, so the list does not grow with each scene.
    std::erase_if(m_IngameSounds, [](const Ref<cIngameSound>& registered) { return !registered; });
    m_IngameSounds.emplace_back(sound);
}

void cAudioManager::PauseIngameSounds(bool bPaused) {
    if (!m_bSoundEnabled)
        return;
    for (const Ref<cIngameSound>& sound : m_IngameSounds)
        if (sound)
            sound->SetSoundPaused(bPaused);

    if (!bPaused)
        ActiveAmbient().Resume();
    else if (m_CurrentAmbient)
        ActiveAmbient().Pause();
    PauseChannels(bPaused);
    m_bSoundsPaused = bPaused;
}

void cAudioManager::AdvertsHaveAudio(bool bHaveAudio) {
    AudioListener::SetPaused(bHaveAudio);
}
