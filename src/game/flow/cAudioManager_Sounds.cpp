/*
 * Plays sound effects over a fixed pool of channels with one source each. TryPlaySound looks up
 * what CreateChannels loaded, and PlaySound gives it a channel, ending whatever that channel held.
 * Stops and finished fades go through FreeChannel, which clears the channel's marks. A sound that
 * runs out by itself leaves its m_Sound behind until the channel is used again, so a match on
 * m_Sound alone does not mean that it is heard.
 */
#include "game/flow/cAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

using namespace engine;

namespace {

/// Volume per second.
constexpr float SOUND_FADE_SPEED = 3.0f;

} // namespace

void cAudioManager::CreateChannels() {
    for (const cSoundClipInfo& info : m_SoundsList) {
        if (info.sound == eSound::NOT_SET)
            continue;
        const cSoundData data{info.sound, info.looped, AudioClip::Load(info.filePath),
                              info.delay, info.volume, info.UISound};
        // emplace keeps the first entry and reports false for a second one with the same sound,
        // which turns a duplicate in the list into an error at creation.
        if (!m_SoundsLoaded.emplace(info.sound, data).second)
            throw std::invalid_argument("the sound " + EnumName(info.sound) + " is listed twice");
    }
    for (int i = 0; i < m_AudioChannels; ++i)
        m_Channels.push_back({.m_Source = CreateSource(fmt::format("Channel_{}", i))});
}

// The mix has no reverb, so there is nothing to bypass.
void cAudioManager::TryPlaySound(eSound sound, std::optional<float> delay, bool allowDuplicates,
                                 bool /*bypassReverb*/) {
    const auto playsIt = [sound](const sChannel& channel) {
        return channel.m_Sound == sound && channel.m_Source->IsPlaying();
    };
    if (!allowDuplicates && std::ranges::any_of(m_Channels, playsIt))
        return;

    const auto loaded = m_SoundsLoaded.find(sound);
    if (loaded == m_SoundsLoaded.end() || !loaded->second.m_AudioClip) {
        Log::Fault("Trying to play sound which was not loaded properly -> {}. Check sounds list.", EnumName(sound));
        return;
    }
    // A delay from the caller replaces the listed one and is passed on as given; a negative listed
    // delay counts as 0.
    PlaySound(loaded->second, delay.value_or(std::max(0.0f, loaded->second.delay)));
}

/// Channels are taken in turn. A loop is cut off only when every channel holds one.
void cAudioManager::PlaySound(const cSoundData& data, float delay) {
    const auto holdsLoop = [](const sChannel& channel) {
        return channel.m_Source->m_Loop && channel.m_Source->PlayingClip();
    };
    // The count stops the search after one full round. With four channels, the next at 1 and loops
    // on 1 and 2, channel 3 is taken and the next becomes 0. If all hold loops, the index is back
    // where it began.
    for (size_t tried = 0; tried < m_Channels.size() && holdsLoop(m_Channels[m_NextFreeChannel]); ++tried)
        m_NextFreeChannel = (m_NextFreeChannel + 1) % m_Channels.size();

    // With an empty pool at throws here, before the modulo by zero below.
    sChannel& channel = m_Channels.at(m_NextFreeChannel);
    m_NextFreeChannel = (m_NextFreeChannel + 1) % m_Channels.size();
    FreeChannel(channel);

    channel.m_Sound = data.m_Type;
    AudioSource& source = *channel.m_Source;
    source.m_Clip = data.m_AudioClip;
    source.m_Volume = data.volume;
    source.m_Loop = data.m_bLoop;
    if (m_bSoundEnabled)
        source.Play(delay);
}

/// A fade or a pause ends with the sound that it was for.
void cAudioManager::FreeChannel(sChannel& channel) {
    channel.m_Source->Stop();
    channel.m_Source->m_Loop = false;
    // Rebuilding the channel from its source alone resets every other field, including the fade
    // and pause marks.
    channel = {.m_Source = channel.m_Source};
}

void cAudioManager::StopSound(eSound sound, bool bFadeOut) {
    // A copy that is fading already must not take the stop that was meant for a newer one.
    auto channel = std::ranges::find_if(
        m_Channels, [sound](const sChannel& each) { return each.m_Sound == sound && !each.m_bFadingOut; });
    // Only fading copies are left, and an immediate stop must still be able to end one.
    if (channel == m_Channels.end())
        channel = std::ranges::find(m_Channels, sound, &sChannel::m_Sound);
    if (channel == m_Channels.end())
        return;

    if (bFadeOut)
        channel->m_bFadingOut = true;
    else
        FreeChannel(*channel);
}

void cAudioManager::StopAllSounds() {
    std::ranges::for_each(m_Channels, FreeChannel);
}

bool cAudioManager::IsSoundPlaying(eSound sound) const {
    const auto channel = std::ranges::find(m_Channels, sound, &sChannel::m_Sound);
    return channel != m_Channels.end() && channel->m_Source->IsPlaying();
}

void cAudioManager::UpdateSoundFades() {
    for (sChannel& channel : m_Channels) {
        if (!channel.m_bFadingOut)
            continue;
        float& volume = channel.m_Source->m_Volume;
        // MoveTowards has to land exactly on 0 for the test below to free the channel. From 0.6
        // the fade takes 0.2 seconds.
        volume = MoveTowards(volume, 0.0f, SOUND_FADE_SPEED * Time::Delta());
        if (volume == 0.0f)
            FreeChannel(channel);
    }
}

void cAudioManager::PauseChannels(bool bPaused) {
    for (sChannel& channel : m_Channels) {
        // IsPlaying comes first so that the lookup is made only for a channel PlaySound has
        // filled; at would throw for a sound that is not in the map. Interface sounds play on
        // through a pause.
        if (bPaused && channel.m_Source->IsPlaying() && !m_SoundsLoaded.at(channel.m_Sound).m_bUsedInUI) {
            channel.m_Source->Pause();
            channel.m_bPaused = true;
        } else if (!bPaused && std::exchange(channel.m_bPaused, false)) {
            // Only channels paused here are resumed, and the exchange has cleared the mark, so
            // unpausing twice does nothing more.
            channel.m_Source->Resume();
        }
    }
}
