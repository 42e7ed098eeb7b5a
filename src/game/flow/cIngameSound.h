#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class cAudioManager;

namespace engine {
class AudioSource;
}

/// Makes the audio source on its object follow the player's sound switch.
class cIngameSound final : public engine::Component {
public:
    void SetSoundEnabled(bool bEnabled);
    void SetSoundPaused(bool bPaused);
    void UpdateAudioClip(engine::AudioClip clip);

    /// Play whenever sound is on.
    bool m_bAutoPlay = true;

private:
    void OnStart() override;
    void OnEnable() override;

    void ApplySoundSwitch();
    bool HasActiveSource() const;

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<cAudioManager> m_AudioManager;
};
