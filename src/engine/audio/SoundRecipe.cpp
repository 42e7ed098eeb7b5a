/*
 * Turns the JSON of one sound into a `SoundRecipe`. `Parse` reads the entries for the whole sound,
 * then lays each layer's own entries over the instrument it uses; `ReadInstrument` takes the
 * timbre from the result and `ReadNotes` adds the notes. Those come from a written score, a random
 * scatter or a single plain note. The layers share one random stream in order, so a change to one
 * scatter also changes the scatters after it.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/core/Random.h"
#include "engine/math/Math.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace engine {
namespace {

using Layer = SoundRecipe::Layer;
using Note = SoundRecipe::Note;
using Wave = SoundRecipe::Wave;
using FilterKind = SoundRecipe::Filter::Kind;

constexpr float CONCERT_A = 440;
/// How far a bed runs past the end of its loop, fading into its own beginning.
constexpr float BED_OVERLAP = 0.25f;
/// The part of its steps that a written note is held for.
constexpr float LEGATO = 0.9f;

float Transposed(float pitch, float semitones) {
    return pitch * std::exp2(semitones / 12);
}

/// "C4", "F#5" or "Bb2".
float NotePitch(const std::string& name) {
    // The index of a letter is its distance from C in semitones, the spaces standing in for the
    // black keys: D is 2, F is 5, A is 9.
    constexpr std::string_view SCALE = "C D EF G A B";
    constexpr int A4 = 4 * 12 + 9;
    // `at` throws on an empty name before `back` could read it. Past the check below, a name has a
    // letter first and a digit last, so it also has a second character.
    const size_t letter = SCALE.find(name.at(0));
    if (letter == SCALE.npos || !std::isdigit(static_cast<unsigned char>(name.back())))
        throw std::invalid_argument("\"" + name + "\" is not a note");
    const int accidental = name.at(1) == '#' ? 1 : name.at(1) == 'b' ? -1 : 0;
    // "Bb2" gives 2 * 12 + 11 - 1 - 57 = -23 semitones from A4, about 116.5 Hz.
    return Transposed(CONCERT_A,
                      static_cast<float>((name.back() - '0') * 12 + static_cast<int>(letter) + accidental - A4));
}

/// A number, or a flat list of times and values.
Curve ReadCurve(const Json& json, float (*convert)(float)) {
    if (json.is_number())
        return {{0, convert(json)}};
    std::vector<Curve::Key> keys;
    // Keys come in pairs of time and value, and only the value is converted. An odd count makes
    // the last `at` throw.
    for (size_t i = 0; i < json.size(); i += 2)
        keys.push_back({json.at(i), convert(json.at(i + 1))});
    return Curve::Linear(std::move(keys));
}

// Written as rate, then depth. Without the entry both are 0, which leaves the sound unmoved.
SoundRecipe::Wobble ReadWobble(const Json& json, const char* key) {
    return json.contains(key) ? SoundRecipe::Wobble{json[key].at(0), json[key].at(1)} : SoundRecipe::Wobble{};
}

/// One word a step: a note, a chord joined by "+", "x" for the instrument's own pitch and "o" for the same played
/// softly, "-" to hold on, "." to rest. "|" takes no time.
void WriteScore(const Json& json, Note plain, float step, std::vector<Note>& notes) {
    // The lines are joined into one run of words, and the added space keeps the last word of a
    // line apart from the first of the next.
    std::string text;
    for (int round = 0; round < json.value("repeat", 1); ++round)
        for (const Json& line : json["notes"])
            text += line.get<std::string>() + ' ';

    std::istringstream words(text);
    // Index of the first note of the latest word, which "-" lengthens. It starts at the end of the
    // list, so a leading "-" only passes time, as does one after a rest.
    size_t sounding = notes.size();
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        if (word == "-") {
            // With a step of 0.2, "C4 -" holds for 0.18 and then 0.38 seconds; every note of a
            // chord grows alike.
            for (size_t i = sounding; i < notes.size(); ++i)
                notes[i].hold += step;
        } else {
            sounding = notes.size();
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+');) {
                Note& note = notes.emplace_back(plain);
                note.hold = json.value("hold", step * LEGATO);
                note.gain *= name == "o" ? 0.5f : 1;
                // "x" and "o" keep the pitch of `plain`, which "transpose" does not touch.
                if (name != "x" && name != "o")
                    note.pitch = Transposed(NotePitch(name), json.value("transpose", 0.0f));
            }
        }
        // `plain` is a copy of the caller's note, so its start can serve as the clock.
        plain.start += step;
    }
}

void ScatterNotes(const Json& scatter, const Note& plain, RandomStream& random, std::vector<Note>& notes) {
    const float spread = scatter.value("spread", 0.0f);
    for (int i = 0; i < scatter.at("count").get<int>(); ++i) {
        // Places the note within "over" and also drives the fade: at 0.8 with a "fade" of 0.5, the
        // gain is multiplied by 1 - 0.4 = 0.6.
        const float when = random.Value();
        Note& note = notes.emplace_back(plain);
        note.start += when * scatter.at("over").get<float>();
        note.pitch = Transposed(note.pitch, random.Range(-spread, spread));
        note.gain *= random.Range(0.4f, 1.0f) * (1 - when * scatter.value("fade", 0.0f));
        note.pan = random.Range(-0.8f, 0.8f);
    }
}

void ReadNotes(const Json& json, const SoundRecipe& recipe, float step, RandomStream& random, Layer& layer) {
    const Json pitch = json.value("pitch", Json(CONCERT_A));
    Note plain{.start = json.value("at", 0.0f),
               .hold = json.value("hold", layer.attack + layer.decay),
               .pitch = pitch.is_string() ? NotePitch(pitch) : pitch.get<float>(),
               .gain = json.value("gain", 1.0f),
               .pan = json.value("pan", 0.0f)};
    // A bed replaces the attack, release and hold read before. In a loop of 8 seconds its release
    // runs from 8 to 8.25, which wraps onto the attack at 0 to 0.25. This has to come before the
    // notes are made, as they copy `plain`.
    if (json.value("bed", false)) {
        layer.attack = layer.release = BED_OVERLAP;
        plain.hold = recipe.length;
    }
    if (json.contains("notes"))
        WriteScore(json, plain, json.value("step", step), layer.notes);
    else if (json.contains("scatter"))
        ScatterNotes(json["scatter"], plain, random, layer.notes);
    else
        layer.notes.push_back(plain);
}

Layer ReadInstrument(const Json& json) {
    static const std::map<std::string, Wave> WAVES{{"sine", Wave::SINE},
                                                   {"triangle", Wave::TRIANGLE},
                                                   {"saw", Wave::SAW},
                                                   {"square", Wave::SQUARE},
                                                   {"noise", Wave::NOISE}};
    static const std::map<std::string, FilterKind> FILTERS{
        {"lowpass", FilterKind::LOWPASS}, {"highpass", FilterKind::HIGHPASS}, {"bandpass", FilterKind::BANDPASS}};

    // Each absent entry keeps the default that `Layer` gives it.
    Layer layer;
    const auto wave = WAVES.find(json.at("wave"));
    if (wave == WAVES.end())
        throw std::invalid_argument("there is no wave " + json["wave"].dump());
    layer.wave = wave->second;
    layer.attack = json.value("attack", layer.attack);
    layer.decay = json.value("decay", layer.decay);
    layer.sustain = json.value("sustain", layer.sustain);
    layer.release = json.value("release", layer.release);
    layer.detune = json.value("detune", layer.detune);
    layer.drive = json.value("drive", layer.drive);
    layer.dry = json.value("dry", layer.dry);
    layer.vibrato = ReadWobble(json, "vibrato");
    layer.tremolo = ReadWobble(json, "tremolo");
    layer.sweep = ReadWobble(json, "sweep");
    if (json.contains("bend"))
        layer.bend = ReadCurve(json["bend"], [](float semitones) { return semitones; });
    if (json.contains("fm"))
        std::tie(layer.fmRatio, layer.fmIndex, layer.fmDecay) = json["fm"].get<std::tuple<float, float, float>>();
    // The map is sorted, so filters are added as bandpass, highpass, lowpass, whatever their order
    // in the JSON. One of each at most also fits the three filter states of `SynthVoice`.
    for (const auto& [key, kind] : FILTERS) {
        if (!json.contains(key))
            continue;
        // Stored as octaves, 1024 Hz being 10, so that a sweep can be added to it before `exp2`
        // turns it back.
        auto& filter = layer.filters.emplace_back(
            SoundRecipe::Filter{kind, ReadCurve(json[key], [](float hertz) { return std::log2(hertz); })});
        if (kind != FilterKind::HIGHPASS)
            filter.resonance = json.value("q", filter.resonance);
    }
    return layer;
}

} // namespace

SoundRecipe SoundRecipe::Parse(const Json& json, const Json& instruments) {
    SoundRecipe recipe;
    recipe.length = json.at("length");
    recipe.peak = json.at("peak");
    recipe.loops = json.value("loop", false);
    recipe.stereo = json.value("stereo", false);
    recipe.room = json.value("room", 0.0f);
    // A peak above 0 decibels would scale the loudest sample beyond 16 bits. The length must be
    // known before any layer is read, since beds hold for it.
    if (recipe.length <= 0 || recipe.peak > 0)
        throw std::invalid_argument("the length must be above 0 and the peak not");
    if (json.contains("echo"))
        std::tie(recipe.echoTime, recipe.echoFeedback, recipe.echoLevel) =
            json["echo"].get<std::tuple<float, float, float>>();

    RandomStream random;
    for (const Json& own : json.at("layers")) {
        Json entries = own.contains("use") ? instruments.at(own["use"].get<std::string>()) : Json::object();
        // The layer's own entries win, and each replaces the instrument's whole value: a new
        // "lowpass" list is not merged with the old one.
        entries.update(own);
        Layer& layer = recipe.layers.emplace_back(ReadInstrument(entries));
        ReadNotes(entries, recipe, json.value("step", 0.1f), random, layer);
    }
    return recipe;
}

} // namespace engine
