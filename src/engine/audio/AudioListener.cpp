/*
 * Keeps the ear, the volume and the pause in one shared service, which sources and the audio
 * device read through the static methods. These work without any listener: the ear is then empty
 * and the volume full.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace engine {
namespace {

struct Hearing final : Service {
    Ref<Object> ear;
    float volume = 1;
    bool paused = false;
};

} // namespace

Ref<Object> AudioListener::Ear() {
    return Service::Get<Hearing>().ear;
}

void AudioListener::SetPaused(bool paused) {
    Service::Get<Hearing>().paused = paused;
}

bool AudioListener::IsPaused() {
    return Service::Get<Hearing>().paused;
}

void AudioListener::SetVolume(float volume) {
    Service::Get<Hearing>().volume = Clamp01(volume);
}

float AudioListener::Volume() {
    return Service::Get<Hearing>().volume;
}

void AudioListener::OnCreate() {
    // Replaces the ear of an earlier listener.
    Service::Get<Hearing>().ear = GetObject();
}

} // namespace engine
