#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Random.h"

#include <array>

namespace engine {

/// One note of one layer, a sample at a time: oscillators, then drive, filters and the envelope.
class SynthVoice {
public:
    SynthVoice(const SoundRecipe::Layer& layer, const SoundRecipe::Note& note, std::uint64_t seed);

    bool HasEnded() const { return m_Sample >= m_SampleCount; }
    float Next();

private:
    /// A state-variable filter, which stays stable while its cut-off moves.
    struct Filter {
        float tuning = 0, band = 0, low = 0;
    };

    /// Works out what changes too slowly to be worth doing for every sample.
    void Steer();
    float Level(float time) const;
    float Oscillate(double& phase, double step, float shift);
    float Filtered(float sample);

    const SoundRecipe::Layer& m_Layer;
    const SoundRecipe::Note& m_Note;
    RandomStream m_Noise;
    int m_Sample = 0;
    int m_SampleCount;
    double m_Detune;
    /// In cycles: the main oscillator, the detuned one, and the modulator.
    std::array<double, 3> m_Phases{};
    double m_Step = 0;
    float m_FmDepth = 0;
    float m_Level = 0;
    float m_LevelStep = 0;
    std::array<Filter, 3> m_Filters{};
};

} // namespace engine
