#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

class cIngameSound;

namespace engine {
class AudioSource;
}

/// Plays everything that is heard: effects on a fixed set of channels, two music tracks with fades and a queue,
/// and one ambience loop at a time. Times are in seconds.
class cAudioManager final : public engine::Component {
public:
    enum class eSound {
        NOT_SET = -1,
        BUTTON_PRESS,
        LOCKERS_CHARACTER_UNLOCKED,
        FREE_GIFT_OPEN,
        SNOWBOARD_EQUIP,
        INSERT_TAPE,
        CHARACTER_SCROLL,
        DROP_OFF_IMPACT_SNOW,
        DROP_OFF_IMPACT_ELECTRICAL,
        NOT_ENOUGH_GEMS,
        GEM_EARNED,
        DROP_OFF_IMPACT_SAND,
        LOCKERS_FAILED,
        DROP_OFF_IMPACT_WATER,
        SCORE_COUNT_UP_LOOP,
        DROP_OFF_IMPACT_GRASS,
        TV_FLICKER,
        DROP_OFF_IMPACT_PLASTIC,
        DROP_OFF_ROTOR_LOOP,
        DROP_OFF_DESCEND,
        GRIND_RAIL_LOOP,
        RAMP,
        DROP_OFF_ROTOR_LOOP_WATER,
        DIRECTION_CHANGE,
        GATE_HIT,
        HAZARD_HOLE,
        UNUSED_6,
        HAZARD_HIT,
        JUMP_DESCENT,
        HAZARD_SKIER_HIT_01,
        JUMP_FAIL,
        CRUMBLE,
        JUMP_OFF_RAMP,
        UP_THE_SKI_RAMP,
        PICK_UP_PREMIUM_GACHA,
        PICK_UP_TAPE,
        PICK_UP_GEM,
        JUMP_TRICK,
        FINISH_LINE,
        JUMP_ANGLE_STOP,
        JUMP_CROWD_CHEER_LOOP,
        JUMP_CROWD_BOO_LOOP,
        BOARDING_LOOP_SNOW,
        BOARDING_LOOP_ELECTRONIC,
        BOARDING_LOOP_SAND,
        BOARDING_LOOP_WATER,
        BOARDING_LOOP_GRASS,
        ON_FIRE_LOOP,
        JUMP_LAND_SUCCESS,
        HIT_PLAY,
        COUNT,
    };
    enum class eMusic { NOT_SET = -1, MAIN_MENU, GAME_OVER, COUNT };
    enum class eAmbient {
        NOT_SET = -1,
        MOUNTAIN_WIND_SNOW,
        MOUNTAIN_WIND_TOY,
        MOUNTAIN_WIND_CGI,
        MOUNTAIN_WIND_WESTERN,
        MOUNTAIN_WIND_UNDERWATER,
        MOUNTAIN_WIND_WONDERLAND,
        TRICK_WIND,
        COUNT,
    };
    enum class eAmbientTransitionType { FADE_IN_OUT, CROSS_FADE };
    enum class eAmbientSwitchState { FADE_OUT, RELOAD, FADE_IN, CROSS_FADE, DONE };
    enum class eMusicSwitchState { FADE_OUT_THEN_IN, FADE_IN, FADE_OUT, DONE };

    struct cSoundClipInfo {
        std::string name;
        eSound sound = eSound::NOT_SET;
        std::string filePath;
        bool looped = false;
        /// When above 0, how long the sound waits unless its caller says otherwise.
        float delay = 0.0f;
        /// A sound of the interface goes on while the game's sounds are paused.
        bool UISound = false;
        float volume = 1.0f;
    };
    struct cMusicClipInfo {
        std::string name;
        eMusic music = eMusic::NOT_SET;
        std::string filePath;
        bool looped = false;
        float volume = 1.0f;
    };
    struct cAmbientClipInfo {
        std::string name;
        eAmbient ambient = eAmbient::NOT_SET;
        std::string filePath;
        float volume = 1.0f;
    };

    static inline engine::Ref<cAudioManager> m_Instance;
    static engine::Ref<cAudioManager> GetInstance() { return m_Instance; }

    // Effects: cAudioManager_Sounds.cpp.
    void TryPlaySound(eSound sound, std::optional<float> delay = std::nullopt, bool allowDuplicates = true,
                      bool bypassReverb = true);
    /// Stops the first channel that has this sound.
    void StopSound(eSound sound, bool bFadeOut);
    void StopAllSounds();
    bool IsSoundPlaying(eSound sound) const;

    // Music: cAudioManager_Music.cpp. The short forms fade as set in the scene.
    void PlayMusic(eMusic music);
    void PlayMusic(eMusic music, bool bFade, float fFadeTime);
    /// The track follows when the playing one ends, or has played for `fFadeAfter`.
    void QueueMusic(eMusic music, std::optional<float> fFadeAfter = std::nullopt);
    void QueueMusic(eMusic music, bool bFade, float fFadeTime, std::optional<float> fFadeAfter = std::nullopt);
    void ClearQueue() { m_MusicQueue.clear(); }
    void StopMusic();
    void StopMusic(bool bFadeOut, float fFadeOutTime, bool clearQueue);

    // Ambience: cAudioManager_Ambience.cpp.
    void ChangeAmbient(eAmbient newAmbient, eAmbientTransitionType transitionType);
    void StopAmbient();

    // The player's switches, and pausing.
    bool IsAudioEnabled() const { return m_bSoundEnabled; }
    bool IsMusicEnabled() const { return m_bMusicEnabled; }
    void ToggleMusicGlobal(bool bEnabled);
    void ToggleSoundsGlobal(bool bEnabled);
    void RegisterInGameSound(cIngameSound* sound);
    void PauseIngameSounds(bool bPaused);
    /// The game falls silent while an advert has sound of its own.
    void AdvertsHaveAudio(bool bHaveAudio);

    // Set in the scene. Both music tracks must be listed, and no sound twice.
    bool m_AutoAttachToAudioListener = true;
    int m_AudioChannels = 32;
    bool m_MusicShouldFadeInOut = true;
    float m_MusicFadeTime = 0.5f;
    std::vector<cSoundClipInfo> m_SoundsList;
    std::vector<cMusicClipInfo> m_MusicList;
    std::vector<cAmbientClipInfo> m_AmbientList;

private:
    struct cSoundData {
        eSound m_Type = eSound::NOT_SET;
        bool m_bLoop = false;
        engine::AudioClip m_AudioClip;
        float delay = 0.0f;
        float volume = 1.0f;
        bool m_bUsedInUI = false;
    };
    struct sChannel {
        engine::Ref<engine::AudioSource> m_Source;
        /// `COUNT` when free.
        eSound m_Sound = eSound::COUNT;
        bool m_bPaused = false;
        bool m_bFadingOut = false;
    };
    struct sQueue {
        eMusic m_Music = eMusic::NOT_SET;
        bool m_bOverrideFade = false;
        float m_fFadeTime = 0.0f;
        bool m_bFade = false;
        std::optional<float> m_fFadeAfter;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::AudioSource> CreateSource(const std::string& name);
    void AttachToListener();

    void CreateChannels();
    void PlaySound(const cSoundData& data, float delay);
    static void FreeChannel(sChannel& channel);
    void UpdateSoundFades();
    void PauseChannels(bool bPaused);

    void CreateMusicSources();
    engine::AudioSource& CurrentMusicSource() const;
    void BeginMusicFade(eMusicSwitchState state, float startVolume, float fFadeTime);
    void UpdateMusicFade();
    void UpdateMusicQueue();

    void CreateAmbientSources();
    engine::AudioSource& ActiveAmbient() const;
    engine::AudioSource& OtherAmbient() const;
    void UpdateAmbience();
    void FadeOutAmbience();
    void CrossFadeAmbience();
    void StartRequestedAmbient(engine::AudioSource& source);

    bool m_bMusicEnabled = true;
    bool m_bSoundEnabled = true;
    bool m_bSoundsPaused = false;
    std::vector<engine::Ref<cIngameSound>> m_IngameSounds;

    std::map<eSound, cSoundData> m_SoundsLoaded;
    std::vector<sChannel> m_Channels;
    size_t m_NextFreeChannel = 0;

    std::map<eMusic, cMusicClipInfo> m_MusicClipInfo;
    std::map<eMusic, engine::AudioClip> m_Musiclips;
    std::array<engine::Ref<engine::AudioSource>, 2> m_MusicSource;
    size_t m_CurrentMusicSource = 0;
    eMusic m_CurrentMusic = eMusic::NOT_SET;
    std::deque<sQueue> m_MusicQueue;
    eMusicSwitchState m_MusicSwitchState = eMusicSwitchState::DONE;
    float m_fCurrentMusicFadeTime = 0.0f;
    /// Progress of the running fade, 0 to 1.
    float m_fMusicFadeTimer = 0.0f;
    float m_fMusicFadeStartVolume = 0.0f;
    float m_fMusicFadeEndVolume = 0.0f;

    std::map<eAmbient, cAmbientClipInfo> m_AmbientClipInfo;
    std::array<engine::Ref<engine::AudioSource>, 2> m_Ambient;
    size_t m_nActiveAmbient = 0;
    /// The ambience that is wanted, if any.
    const cAmbientClipInfo* m_CurrentAmbient = nullptr;
    /// Its clip, until a source has taken it.
    std::optional<engine::AudioClip> m_AmbientRequest;
    eAmbientSwitchState m_AmbientSwitchState = eAmbientSwitchState::DONE;
};
