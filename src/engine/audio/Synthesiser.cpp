#include "engine/audio/Synthesiser.h"

#include "engine/audio/PageAllocator.h"
#include "engine/audio/SynthVoice.h"
#include "engine/math/Math.h"

#include <sys/mman.h>
#include <unistd.h>

#include <array>

namespace engine {
namespace {

/// Its pages can be given back one by one once they are read for the last time.
using Track = std::vector<float, PageAllocator<float>>;

/// Gives back the whole pages of `track` before `end`, which read as silence from then on.
void HandBack(Track& track, size_t end) {
    const auto pageSize = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t bytes = end * sizeof(float) / pageSize * pageSize;
    if (bytes > 0)
        madvise(track.data(), bytes, MADV_DONTNEED);
}

constexpr float RATE = Sound::SAMPLE_RATE;

size_t Samples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * RATE));
}

class DelayLine {
public:
    explicit DelayLine(size_t length) : m_Samples(std::max<size_t>(length, 1)) {}

    float Oldest() const { return m_Samples[m_Place]; }
    void Push(float sample) {
        m_Samples[m_Place] = sample;
        m_Place = m_Place + 1 == m_Samples.size() ? 0 : m_Place + 1;
    }

private:
    std::vector<float> m_Samples;
    size_t m_Place = 0;
};

/// Each repeat is quieter and duller than the one before.
class Echo {
public:
    Echo(size_t delay, float feedback) : m_Line(delay), m_Feedback(feedback) {}

    float Next(float input) {
        constexpr float BRIGHTNESS = 0.55f;
        m_Dulled += (m_Line.Oldest() - m_Dulled) * BRIGHTNESS;
        m_Line.Push(input + m_Dulled * m_Feedback);
        return m_Dulled;
    }

private:
    DelayLine m_Line;
    float m_Feedback;
    float m_Dulled = 0;
};

/// Short echoes of unrelated lengths, smeared by all-pass delays.
class Room {
public:
    explicit Room(size_t channel) {
        constexpr float FEEDBACK = 0.8f;
        const size_t offset = channel * 29;
        for (const size_t delay : {1201, 1361, 1511, 1693, 1823})
            m_Walls.emplace_back(delay + offset, FEEDBACK);
        for (const size_t delay : {241, 397, 563})
            m_Diffusers.emplace_back(delay + offset);
    }

    float Next(float input) {
        float sample = 0;
        for (Echo& wall : m_Walls)
            sample += wall.Next(input) / static_cast<float>(m_Walls.size());
        for (DelayLine& diffuser : m_Diffusers) {
            const float delayed = diffuser.Oldest();
            const float fed = sample + delayed / 2;
            diffuser.Push(fed);
            sample = delayed - fed / 2;
        }
        return sample;
    }

private:
    std::vector<Echo> m_Walls;
    std::vector<DelayLine> m_Diffusers;
};

/// Runs a track through `effect` in place. A loop's end goes through first, so that its beginning hears it.
template <class Effect>
void Process(Track& track, bool loops, Effect effect) {
    constexpr float LONGEST_RINGING = 3;
    for (size_t left = loops ? Samples(LONGEST_RINGING) : 0; left > 0; --left)
        effect(track[(track.size() - left % track.size()) % track.size()]);
    for (float& sample : track)
        sample = effect(sample);
}

void PlayLayers(const SoundRecipe& recipe, bool dry, std::vector<Track>& tracks) {
    const size_t length = tracks[0].size();
    std::uint64_t seed = 0;
    for (const SoundRecipe::Layer& layer : recipe.layers) {
        for (const SoundRecipe::Note& note : layer.notes) {
            SynthVoice voice(layer, note, ++seed);
            const float angle = (note.pan + 1) * PI / 4;
            const std::array<float, 2> gains{recipe.stereo ? std::cos(angle) : 1, std::sin(angle)};
            for (size_t at = Samples(note.start);
                 layer.dry == dry && !voice.HasEnded() && (recipe.loops || at < length); ++at) {
                const float sample = voice.Next();
                for (size_t channel = 0; channel < tracks.size(); ++channel)
                    tracks[channel][at % length] += sample * gains[channel];
            }
        }
    }
}

void AddSpace(const SoundRecipe& recipe, size_t channel, Track& track) {
    if (recipe.echoLevel > 0) {
        Echo echo(Samples(recipe.echoTime), recipe.echoFeedback);
        Process(track, recipe.loops, [&](float sample) { return sample + echo.Next(sample) * recipe.echoLevel; });
    }
    if (recipe.room > 0) {
        Room room(channel);
        Process(track, recipe.loops, [&](float sample) { return sample + room.Next(sample) * recipe.room; });
    }
}

/// Takes out what is too low to hear, and brings both ends of a one-off to zero.
void Clean(const SoundRecipe& recipe, Track& track) {
    constexpr float LOWEST = 2 * PI * 25 / RATE;
    constexpr float FADE_IN = 0.001f;
    constexpr float FADE_OUT_SHARE = 0.12f;
    Process(track, recipe.loops,
            [offset = 0.0f](float sample) mutable { return sample - (offset += (sample - offset) * LOWEST); });
    if (recipe.loops)
        return;
    for (size_t i = 0; i < track.size(); ++i) {
        const float fromEnd = static_cast<float>(track.size() - 1 - i) / RATE;
        track[i] *= Progress(static_cast<float>(i) / RATE, FADE_IN) * Progress(fromEnd, recipe.length * FADE_OUT_SHARE);
    }
}

} // namespace

Sound Synthesise(const SoundRecipe& recipe) {
    // Each made in its place: copies of a first would hold one more track for a while.
    std::vector<Track> tracks(recipe.stereo ? 2 : 1);
    for (Track& track : tracks)
        track.resize(Samples(recipe.length));
    PlayLayers(recipe, false, tracks);
    for (size_t channel = 0; channel < tracks.size(); ++channel)
        AddSpace(recipe, channel, tracks[channel]);
    PlayLayers(recipe, true, tracks);

    float loudest = 1e-9f;
    for (Track& track : tracks) {
        Clean(recipe, track);
        for (const float sample : track)
            loudest = std::max(loudest, std::abs(sample));
    }

    const float scale = INT16_MAX * std::pow(10.0f, recipe.peak / 20) / loudest;
    Sound sound{.channels = static_cast<int>(tracks.size())};
    sound.samples.reserve(tracks.size() * tracks[0].size());
    // The samples' pages are taken only as they are written, so the tracks are given back as fast: the longest music
    // would otherwise be held three times over, twice as tracks and once as samples.
    constexpr size_t HAND_BACK_EVERY = 1 << 16;
    for (size_t i = 0; i < tracks[0].size(); ++i) {
        for (const Track& track : tracks)
            sound.samples.push_back(static_cast<std::int16_t>(std::lround(track[i] * scale)));
        if ((i + 1) % HAND_BACK_EVERY == 0)
            for (Track& track : tracks)
                HandBack(track, i + 1);
    }
    return sound;
}

} // namespace engine
