/*
 * Runs the ambience as a small state machine over two looping sources. A change stores the wanted
 * clip and picks a state; UpdateAmbience then carries the fades forward each frame. A plain change
 * empties both sources before the new clip starts, while a cross-fade brings it in on the other
 * source and swaps their roles at the end.
 */
#include "game/flow/cAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

using namespace engine;

namespace {

// Volume per second.
constexpr float FADE_SPEED = 6.0f;
// A change from 0 to 1 takes 2 seconds at this speed, against a sixth of a second at FADE_SPEED.
constexpr float CROSS_FADE_SPEED = 0.5f;

/// True once the source has reached the volume.
bool FadeTo(AudioSource& source, float volume, float speed) {
    source.m_Volume = MoveTowards(source.m_Volume, volume, speed * Time::Delta());
    return source.m_Volume == volume;
}

/// The source lets go of its clip when it has fallen silent.
void FadeAway(AudioSource& source, float speed) {
    if (!FadeTo(source, 0.0f, speed))
        return;
    source.Stop();
    // The empty clip tells the state machine that this source has finished.
    source.m_Clip = {};
}

} // namespace

void cAudioManager::CreateAmbientSources() {
    m_Ambient = {CreateSource("Ambient_01"), CreateSource("Ambient_02")};
    for (const Ref<AudioSource>& source : m_Ambient) {
        source->m_Loop = true;
        source->m_Volume = 0.0f;
    }
    for (const cAmbientClipInfo& info : m_AmbientList)
        m_AmbientClipInfo[info.ambient] = info;
}

AudioSource& cAudioManager::ActiveAmbient() const {
    return *m_Ambient[m_nActiveAmbient];
}

AudioSource& cAudioManager::OtherAmbient() const {
    // The index is 0 or 1, so subtracting it from 1 gives the other source.
    return *m_Ambient[1 - m_nActiveAmbient];
}

void cAudioManager::ChangeAmbient(eAmbient newAmbient, eAmbientTransitionType transitionType) {
    if (newAmbient == eAmbient::NOT_SET) {
        m_nActiveAmbient = 0;
        StopAmbient();
        return;
    }
    const cAmbientClipInfo& info = m_AmbientClipInfo.at(newAmbient);
    // Asking again for the ambience already wanted leaves its fade alone.
    if (m_CurrentAmbient == &info)
        return;

    // With nothing wanted before there is nothing to cross from; what may still be fading goes first.
    if (m_CurrentAmbient && transitionType == eAmbientTransitionType::CROSS_FADE)
        m_AmbientSwitchState = eAmbientSwitchState::CROSS_FADE;
    else if (m_CurrentAmbient || OtherAmbient().m_Clip)
        m_AmbientSwitchState = eAmbientSwitchState::FADE_OUT;
    else
        m_AmbientSwitchState = eAmbientSwitchState::RELOAD;
    m_AmbientRequest = AudioClip::Load(info.filePath);
    m_CurrentAmbient = &info;
}

void cAudioManager::StopAmbient() {
    // The state must change along with this: FADE_IN and CROSS_FADE read the volume through this
    // pointer and would fail on null.
    m_CurrentAmbient = nullptr;
    m_AmbientSwitchState = eAmbientSwitchState::FADE_OUT;
}

void cAudioManager::UpdateAmbience() {
    switch (m_AmbientSwitchState) {
    case eAmbientSwitchState::FADE_OUT:
        FadeOutAmbience();
        break;
    case eAmbientSwitchState::RELOAD:
        StartRequestedAmbient(ActiveAmbient());
        m_AmbientSwitchState = eAmbientSwitchState::FADE_IN;
        break;
    case eAmbientSwitchState::FADE_IN:
        if (FadeTo(ActiveAmbient(), m_CurrentAmbient->volume, FADE_SPEED))
            m_AmbientSwitchState = eAmbientSwitchState::DONE;
        break;
    case eAmbientSwitchState::CROSS_FADE:
        CrossFadeAmbience();
        break;
    case eAmbientSwitchState::DONE:
        break;
    }
}

void cAudioManager::FadeOutAmbience() {
    // One source fades at a time, the active one first. Two sources at volume 0.6 take about 0.1
    // seconds each.
    if (ActiveAmbient().m_Clip)
        FadeAway(ActiveAmbient(), FADE_SPEED);
    else if (OtherAmbient().m_Clip)
        FadeAway(OtherAmbient(), FADE_SPEED);
    else
        m_AmbientSwitchState = m_CurrentAmbient ? eAmbientSwitchState::RELOAD : eAmbientSwitchState::DONE;
}

void cAudioManager::CrossFadeAmbience() {
    // The first update only starts the new clip; the volumes begin to move on the next.
    if (m_AmbientRequest) {
        StartRequestedAmbient(OtherAmbient());
        return;
    }
    FadeAway(ActiveAmbient(), CROSS_FADE_SPEED);
    // The swap waits for both sides. Going from volume 1 to a clip at 0.4, the new one is ready
    // after 0.8 seconds, but the old one needs 2.
    if (FadeTo(OtherAmbient(), m_CurrentAmbient->volume, CROSS_FADE_SPEED) && !ActiveAmbient().m_Clip) {
        m_nActiveAmbient = 1 - m_nActiveAmbient;
        m_AmbientSwitchState = eAmbientSwitchState::DONE;
    }
}

void cAudioManager::StartRequestedAmbient(AudioSource& source) {
    // Taking the clip empties the request, which lets a cross-fade move past its first step.
    source.m_Clip = std::exchange(m_AmbientRequest, std::nullopt).value();
    // With sounds off the source still gets its clip, so ToggleSoundsGlobal can start it later.
    if (m_bSoundEnabled)
        source.Play();
}
