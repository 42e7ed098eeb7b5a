/*
 * Checks the synthesised sounds as raw samples, the timing of sources without a device, and what a
 * recording device hears from them. Loudness is the common measure: it turns samples into one
 * number, which the tests compare with a limit or with another sound. Recordings advance frame by
 * frame: the engine runs, the device takes over the state of the sources, and then a step of sound
 * is drawn.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Object.h"
#include "support/EngineTest.h"

#include <fstream>
#include <numeric>

using namespace engine;

namespace {

using Sounds = EngineTest;

/// The process's resident peak in bytes, which `ForgetResidentPeak` brings down to the present.
std::int64_t ResidentPeak() {
    // The value after VmHWM is in kibibytes. Where the system has no such file, the answer is 0.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmHWM:" && status >> word)
            return std::stoll(word) * 1024;
    return 0;
}

// Writing 5 to clear_refs resets the peak on Linux. The text is buffered, so a refusal may show
// only at the flush, which is why that is tested too.
bool ForgetResidentPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    return static_cast<bool>(clear << "5") && static_cast<bool>(clear.flush());
}

// The root of the mean square, as a share of full scale: a steady 3277 gives about 0.1. The sum
// starts from 0.0 so that it is kept as a double, as an int would overflow. The samples must not
// be empty.
double Loudness(std::span<const std::int16_t> samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size())) / INT16_MAX;
}

// Channels are interleaved, so a sample is compared with the one a whole frame earlier, which
// belongs to the same channel. Both bounds count samples, not frames, and `first` must begin a
// frame.
int SteepestStep(const Sound& sound, size_t first, size_t end) {
    int steepest = 0;
    for (size_t i = first + sound.channels; i < end; ++i)
        steepest = std::max(steepest, std::abs(sound.samples[i] - sound.samples[i - sound.channels]));
    return steepest;
}

TEST_F(Sounds, AllAreAudibleAndClean) {
    constexpr size_t NEAR_THE_SEAM = 600;
    ASSERT_FALSE(SoundLibrary::All().empty());
    for (const auto& [name, recipe] : SoundLibrary::All()) {
        SCOPED_TRACE(name);
        const Sound sound = Synthesise(recipe);
        const auto& samples = sound.samples;
        const size_t count = samples.size();

        EXPECT_GT(Loudness(samples), 0.003);
        // The lowest sample is negated as an int, so even -32768 has a positive counterpart. The
        // peak has to stay below half of full scale, which leaves room for mixing.
        EXPECT_LT(std::max<int>(std::ranges::max(samples), -std::ranges::min(samples)), INT16_MAX / 2);
        // A mean far from zero would be a constant offset, heard as a click when the sound starts
        // or stops.
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(count), 0, 10);
        for (int channel = 0; channel < sound.channels; ++channel) {
            const int first = samples[channel];
            const int last = samples[count - sound.channels + channel];
            // A loop need not touch zero at its ends, but the step from its last sample to its
            // first must be no steeper than the waveform near them. Other sounds start and end at
            // exactly zero, so they cannot click.
            if (recipe.loops) {
                EXPECT_LE(std::abs(first - last), std::max(SteepestStep(sound, 0, NEAR_THE_SEAM),
                                                           SteepestStep(sound, count - NEAR_THE_SEAM, count)));
            } else {
                EXPECT_EQ(first, 0);
                EXPECT_EQ(last, 0);
            }
        }
    }
}

// The longest sound, the title music, is made as the game starts, and was once held three times over at its end.
TEST_F(Sounds, TheLongestIsMadeHoldingNoMoreThanItsTracks) {
    const auto byLength = [](const auto& entry) { return entry.second.length; };
    const SoundRecipe& longest = std::ranges::max_element(SoundLibrary::All(), {}, byLength)->second;
    // One channel's track, in floats.
    const auto trackBytes = static_cast<std::int64_t>(longest.length * Sound::SAMPLE_RATE * sizeof(float));
    // Below 4 MiB, the ordinary noise of the allocator could hide or imitate an extra copy.
    ASSERT_GT(trackBytes, 4 << 20) << "too short to tell";
    // The peak never falls by itself, so without this reset an earlier and larger use of memory
    // would mask what is made here.
    if (!ForgetResidentPeak())
        GTEST_SKIP() << "this system does not let the resident peak be forgotten";
    const std::int64_t before = ResidentPeak();
    const Sound sound = Synthesise(longest);
    const std::int64_t channels = sound.channels;
    // Its tracks are needed whole until the loudest sample is known; the samples then take their place.
    EXPECT_LT(ResidentPeak() - before, channels * trackBytes + trackBytes / 4);
}

// The delay of 0.5 seconds counts as playing, so after 0.4 and the clip's length 0.1 is still to
// come. The paused second uses up none of it, and the 0.2 after that outlasts it.
TEST_F(Sounds, ASourceKeepsTimeWithoutADevice) {
    auto& source = Object::Create("Speaker").Add<AudioSource>();
    source.m_Clip = AudioClip::Load("pick_up_gem");
    source.Play(0.5f);
    RunSeconds(0.4f + source.m_Clip.Length());
    EXPECT_TRUE(source.IsPlaying());

    AudioListener::SetPaused(true);
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    AudioListener::SetPaused(false);
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sounds, TheDeviceFollowsItsSources) {
    const auto device = AudioDevice::OpenRecorder();
    const auto listen = [&] {
        Sound heard;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            device->Update();
            device->Record(STEP, heard);
        }
        // Only the second half counts, so what lingers from before a change does not blur the
        // result.
        return Loudness(std::span(heard.samples).last(heard.samples.size() / 2));
    };
    constexpr double SILENCE = 1e-4;

    auto& source = Object::Create("Speaker").Add<AudioSource>();
    source.m_Clip = AudioClip::Load("main_menu");
    source.Play();
    const double full = listen();
    EXPECT_GT(full, 0.01);

    AudioListener::SetPaused(true);
    EXPECT_LT(listen(), SILENCE);
    AudioListener::SetPaused(false);
    source.m_Volume = 0.1f;
    const double quiet = listen();
    EXPECT_GT(quiet, SILENCE);
    // A tenth of the volume has to come out below a third. The margin is wide because the music is
    // not equally loud throughout, and each recording hears a different passage.
    EXPECT_LT(quiet, full / 3);

    // Destroying the object must silence a source that was still playing.
    source.GetObject().Destroy();
    EXPECT_LT(listen(), SILENCE);
}

// Sounds are rendered when they are first wanted, and a recording waits for them.
TEST_F(Sounds, ARecordingHearsEachSoundFromItsFirstFrame) {
    // A new device for each name, and the source destroyed at the end, keep one sound out of the
    // next one's recording.
    for (const char* name : {"main_menu", "pick_up_gem", "button_press"}) {
        const auto device = AudioDevice::OpenRecorder();
        auto& source = Object::Create("Speaker").Add<AudioSource>();
        source.m_Clip = AudioClip::Load(name);
        source.Play();
        Sound heard;
        for (int frame = 0; frame < 6; ++frame) {
            RunFrames();
            device->Update();
            device->Record(STEP, heard);
        }
        const Sound alone = Synthesise(*source.m_Clip.Recipe());
        // Six frames are a short stretch and may hold a quiet opening, so a tenth of the whole
        // sound's loudness is enough. A recording that ran on before the sound was ready would
        // hold silence.
        EXPECT_GT(Loudness(heard.samples), Loudness(alone.samples) / 10) << name;
        source.GetObject().Destroy();
    }
}

} // namespace
