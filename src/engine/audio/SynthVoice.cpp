/*
 * Renders one note, a sample for each call of `Next`, until `HasEnded`. On every sixteenth call,
 * starting with the first, `Steer` sets the pitch, modulation depth, filter tunings and the slope
 * of the level; the calls between work from those values. The layer and the note are held by
 * reference, so both must outlive the voice.
 */
#include "engine/audio/SynthVoice.h"

#include "engine/audio/Sound.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

using Wave = SoundRecipe::Wave;
using FilterKind = SoundRecipe::Filter::Kind;

constexpr float RATE = Sound::SAMPLE_RATE;
constexpr int STEER_EVERY = 16;
// The tangent in `Steer` grows without bound towards half the sample rate, so cut-offs stop short
// of it.
constexpr float HIGHEST_CUTOFF = RATE * 0.45f;

float Sine(float cycles) {
    return std::sin(2 * PI * cycles);
}

/// Falls to a thousandth in `duration`; without one it stays at 1.
float Fall(float time, float duration) {
    return duration > 0 ? std::pow(0.001f, time / duration) : 1;
}

/// A saw whose drop is rounded over one sample on either side, which keeps high notes from aliasing.
float Saw(float phase, float step) {
    phase -= std::floor(phase);
    // Right at the drop both sides meet at 0 instead of jumping from 1 to -1. With a step of 0.1,
    // phase 0.05 gives -0.9 + 0.25 = -0.65.
    const float after = std::max(1 - phase / step, 0.0f);
    const float before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

} // namespace

SynthVoice::SynthVoice(const SoundRecipe::Layer& layer, const SoundRecipe::Note& note, std::uint64_t seed)
    : m_Layer(layer), m_Note(note), m_Noise(seed), m_SampleCount(RoundToInt((note.hold + layer.release) * RATE)),
      m_Detune(std::exp2(layer.detune / 12)) {}

float SynthVoice::Next() {
    // The first call has to steer, as the step and the level slope are still 0.
    if (m_Sample++ % STEER_EVERY == 0)
        Steer();

    float shift = 0;
    if (m_FmDepth > 0) {
        m_Phases[2] = std::fmod(m_Phases[2] + m_Step * m_Layer.fmRatio, 1.0);
        shift = Sine(static_cast<float>(m_Phases[2])) * m_FmDepth;
    }
    float sample = Oscillate(m_Phases[0], m_Step, shift);
    if (m_Layer.detune != 0)
        sample = (sample + Oscillate(m_Phases[1], m_Step * m_Detune, shift)) / 2;
    if (m_Layer.drive > 0)
        sample = std::tanh(sample * (1 + m_Layer.drive));
    return Filtered(sample) * (m_Level += m_LevelStep);
}

void SynthVoice::Steer() {
    const float time = static_cast<float>(m_Sample) / RATE;
    const auto wobble = [time](SoundRecipe::Wobble by) { return Sine(by.rate * time) * by.depth; };

    m_Step = m_Note.pitch * std::exp2((m_Layer.bend.Evaluate(time) + wobble(m_Layer.vibrato)) / 12) / double{RATE};
    // The index is in radians and phases are in cycles: an index of 2 shifts by up to 0.32 cycles.
    m_FmDepth = m_Layer.fmIndex * Fall(time, m_Layer.fmDecay) / (2 * PI);
    for (size_t i = 0; i < m_Layer.filters.size(); ++i) {
        // Noise has no pitch, so its notes move its filters instead.
        const float follow = m_Layer.wave == Wave::NOISE ? m_Note.pitch / 440 : 1;
        const float cutoff = std::exp2(m_Layer.filters[i].cutoff.Evaluate(time) + wobble(m_Layer.sweep)) * follow;
        m_Filters[i].tuning = std::tan(PI * std::min(cutoff, HIGHEST_CUTOFF) / RATE);
    }
    // Only ever lowers the level: a depth of 0.4 swings between 0.6 and 1.
    const float tremolo = 1 - (m_Layer.tremolo.depth + wobble(m_Layer.tremolo)) / 2;
    // Aims from the level actually reached to the one due 16 samples on, so the level moves
    // without steps and errors do not add up.
    m_LevelStep = (Level(time + STEER_EVERY / RATE) * tremolo * m_Note.gain - m_Level) / STEER_EVERY;
}

float SynthVoice::Level(float time) const {
    const float ends = Progress(time, m_Layer.attack) * (1 - Progress(time - m_Note.hold, m_Layer.release));
    // With a decay of 0, `Fall` stays at 1 and the note is held at full level, whatever `sustain`
    // says.
    const float held = Lerp(m_Layer.sustain, 1.0f, Fall(std::max(time - m_Layer.attack, 0.0f), m_Layer.decay));
    // Two stretches of noise add by power, not by level: a bed would dip where its ends overlap.
    return held * (m_Layer.wave == Wave::NOISE ? std::sin(ends * PI / 2) : ends);
}

float SynthVoice::Oscillate(double& phase, double step, float shift) {
    phase += step;
    phase -= std::floor(phase);
    const float at = static_cast<float>(phase) + shift;
    switch (m_Layer.wave) {
    case Wave::SINE:
        return Sine(at);
    case Wave::TRIANGLE:
        // The quarter cycle makes it start at 0 and rise to 1 at phase 0.25, as the sine does.
        return std::abs(4 * Repeat(at - 0.25f, 1) - 2) - 1;
    case Wave::SAW:
        return Saw(at, static_cast<float>(step));
    case Wave::SQUARE:
        // Two saws half a cycle apart cancel their slopes: at phase 0.25 this is 0.5 + 0.5 = 1,
        // and at 0.75 it is -1.
        return Saw(at + 0.5f, static_cast<float>(step)) - Saw(at, static_cast<float>(step));
    case Wave::NOISE:
        return m_Noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

float SynthVoice::Filtered(float sample) {
    for (size_t i = 0; i < m_Layer.filters.size(); ++i) {
        Filter& state = m_Filters[i];
        const float damping = 1 / m_Layer.filters[i].resonance;
        // Solves for this sample's high output directly from the two stored states, so the
        // feedback needs no delay of a sample. Each filter's output feeds the next.
        const float high = (sample - (damping + state.tuning) * state.band - state.low) /
                           (1 + state.tuning * (damping + state.tuning));
        const float band = state.tuning * high + state.band;
        const float low = state.tuning * band + state.low;
        state.band = band + state.tuning * high;
        state.low = low + state.tuning * band;
        const FilterKind kind = m_Layer.filters[i].kind;
        sample = kind == FilterKind::LOWPASS ? low : kind == FilterKind::HIGHPASS ? high : band;
    }
    return sample;
}

} // namespace engine
