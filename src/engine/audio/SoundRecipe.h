#pragma once

#include "engine/core/Assets.h"
#include "engine/math/Curve.h"

#include <optional>

namespace engine {

/// How a sound is made, as assets/sounds/ describes it; docs/SOUNDS.md explains every entry.
/// Times are seconds, pitches and cut-offs hertz.
struct SoundRecipe {
    enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE };

    struct Wobble {
        float rate = 0, depth = 0;
    };

    struct Filter {
        enum class Kind { LOWPASS, HIGHPASS, BANDPASS };
        Kind kind = Kind::LOWPASS;
        /// In octaves above 1 Hz, over the time since the note began.
        Curve cutoff;
        float resonance = 0.707f;
    };

    struct Note {
        float start = 0, hold = 0, pitch = 0, gain = 1, pan = 0;
    };

    /// One instrument and the notes it plays.
    struct Layer {
        Wave wave = Wave::SINE;
        float attack = 0.003f;
        /// The time in which a held note falls to a thousandth of the way down to `sustain`; 0 holds it level.
        float decay = 0;
        float sustain = 0;
        float release = 0.03f;
        /// Semitones, over the time since the note began.
        Curve bend;
        /// A second oscillator this many semitones away.
        float detune = 0;
        float fmRatio = 0, fmIndex = 0, fmDecay = 0;
        Wobble vibrato, tremolo, sweep;
        float drive = 0;
        std::vector<Filter> filters;
        std::vector<Note> notes;
        /// Left out of the echo and the room.
        bool dry = false;
    };

    /// `instruments` holds the named sets of entries that a layer can start from. Throws what is wrong with it.
    static SoundRecipe Parse(const Json& json, const Json& instruments);

    float length = 0;
    bool loops = false;
    bool stereo = false;
    /// The finished sound is scaled so that its loudest sample is this many decibels from full scale.
    float peak = 0;
    float echoTime = 0, echoFeedback = 0, echoLevel = 0;
    float room = 0;
    std::vector<Layer> layers;
};

} // namespace engine
