/*
 * Looks sounds up by name and hands out pointers to the library's own recipes, so copies are cheap
 * and two clips are equal when they share a recipe.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip AudioClip::Load(std::string_view name) {
    AudioClip clip;
    if (Exists(name))
        clip.m_Recipe = &SoundLibrary::All().find(name)->second;
    else
        Log::Fault("Missing sound \"{}\"", name);
    return clip;
}

bool AudioClip::Exists(std::string_view name) {
    return SoundLibrary::All().contains(name);
}

float AudioClip::Length() const {
    return m_Recipe ? m_Recipe->length : 0;
}

bool AudioClip::Loops() const {
    return m_Recipe && m_Recipe->loops;
}

} // namespace engine
