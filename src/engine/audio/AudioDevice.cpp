/*
 * Plays the game's sources through a fixed set of OpenAL voices. `Update` matches each playing
 * source to a voice by its play number, starts or adjusts that voice, then stops the voices that
 * no source claimed. Sounds are synthesised on the renderer's thread and handed back through
 * futures; just the job queue is shared, under `m_JobsLock`, while OpenAL and `m_Buffers` are left
 * to the calling thread.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/StderrToLog.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

// Once all are busy, a further source stays unheard until one comes free, and then joins in at its
// current play time.
constexpr size_t VOICE_COUNT = 48;
/// A spatial source this near to the ear is at its full volume.
constexpr float FULL_VOLUME_DISTANCE = 6;
/// A sound that the game began less than this long ago is still played from its beginning.
constexpr float FORGIVEN_LATENESS = 0.1f;

// Leaves the caller with both a device and a context or with neither open, so a null result needs
// no cleaning up.
ALCcontext* MakeContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (device && !context)
        alcCloseDevice(device);
    return context;
}

/// Where the ear hears the source, in OpenAL's right-handed space.
Vec3 HeardFrom(const AudioSource& source) {
    const Ref<Object> ear = AudioListener::Ear();
    // The voices are relative to the listener, so the origin is the ear itself: full volume and no
    // direction.
    if (!source.m_Spatial || !ear)
        return Vec3(0);
    // Undoes the ear's rotation, then flips z. For an unturned ear at the origin, a source at (0,
    // 0, 5) becomes (0, 0, -5), which is straight ahead for OpenAL.
    return glm::conjugate(ear->Rotation()) * (source.GetObject().Position() - ear->Position()) * Vec3(1, 1, -1);
}

} // namespace

struct AudioDevice::Output {
    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    {
        // The sound library, and the system's own that it tries in turn, complain on the terminal of a machine with
        // no sound card.
        const StderrToLog complaints("Sound library: ");
        device = alcOpenDevice(nullptr);
        // The game sends nothing through effects, and each voice would carry the state of every send.
        const ALCint attributes[]{ALC_MAX_AUXILIARY_SENDS, 0, 0};
        context = MakeContext(device, attributes);
    }
    if (context)
        return std::unique_ptr<AudioDevice>(new AudioDevice({device, context}, false));
    Log::Warning("There is no sound device; the game runs silent");
    return nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder() {
    // No limiter: a recording shows the mix as it is.
    const ALCint attributes[]{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                              ALC_SHORT_SOFT,           ALC_FREQUENCY,   Sound::SAMPLE_RATE,
                              ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    // A loopback device makes sound only when asked for samples, so recording goes at the pace of
    // `Record` and not of a clock.
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (ALCcontext* context = MakeContext(device, attributes))
        return std::unique_ptr<AudioDevice>(new AudioDevice({device, context}, true));
    throw std::runtime_error("cannot open OpenAL's loopback device");
}

AudioDevice::AudioDevice(Output output, bool isRecorder)
    : m_Output(std::make_unique<Output>(output)), m_IsRecorder(isRecorder), m_Voices(VOICE_COUNT) {
    // The calls that make the voices act on the current context, so this comes first.
    alcMakeContextCurrent(output.context);
    for (Voice& voice : m_Voices) {
        alGenSources(1, &voice.name);
        // `HeardFrom` already gives positions as the ear hears them, so OpenAL's own listener is
        // never moved.
        alSourcei(voice.name, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(voice.name, AL_REFERENCE_DISTANCE, FULL_VOLUME_DISTANCE);
    }

    m_Renderer = std::jthread([this](const std::stop_token& stop) {
        for (;;) {
            std::packaged_task<Sound()> job;
            {
                std::unique_lock lock(m_JobsLock);
                // False only when a stop is requested and the queue is empty, so jobs already
                // queued are still rendered before the thread ends.
                if (!m_JobAdded.wait(lock, stop, [this] { return !m_Jobs.empty(); }))
                    return;
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            // Run without the lock, so that `Render` can queue more while a long sound is being
            // made.
            job();
        }
    });
    // The longest is begun at once: it is the music, which is also the first to be wanted.
    const auto longest =
        std::ranges::max_element(SoundLibrary::All(), {}, [](const auto& entry) { return entry.second.length; });
    if (longest != SoundLibrary::All().end())
        Render(longest->second);
}

// The recipe's address is both the key and what the job reads later, so the recipe must stay in
// place until then. The future has to be taken before the job is moved away.
void AudioDevice::Render(const SoundRecipe& recipe) {
    std::packaged_task<Sound()> job([&recipe] { return Synthesise(recipe); });
    m_Buffers[&recipe].rendering = job.get_future();
    {
        const std::scoped_lock lock(m_JobsLock);
        m_Jobs.push_back(std::move(job));
    }
    m_JobAdded.notify_one();
}

// Voices go before buffers, because OpenAL refuses to delete a buffer that a source still uses;
// the name 0 of an unfinished buffer is ignored. The renderer's thread touches no OpenAL and is
// joined afterwards, being the last member and so the first destroyed.
AudioDevice::~AudioDevice() {
    for (const Voice& voice : m_Voices)
        alDeleteSources(1, &voice.name);
    for (const auto& [recipe, buffer] : m_Buffers)
        alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_Output->context);
    alcCloseDevice(m_Output->device);
}

void AudioDevice::Update() {
    alListenerf(AL_GAIN, AudioListener::Volume());
    // A negative play time is a delay still running out.
    for (const AudioSource* source : AudioSource::All())
        if (source->PlayingClip() && source->PlayTime() >= 0)
            Follow(*source);

    for (Voice& voice : m_Voices)
        if (!std::exchange(voice.followed, false) && std::exchange(voice.playNumber, 0) != 0)
            alSourceStop(voice.name);
}

// A source that is played again has a new number, so it starts on a fresh voice while `Update`
// stops the old one.
void AudioDevice::Follow(const AudioSource& source) {
    const unsigned buffer = BufferOf(*source.PlayingClip().Recipe());
    Voice* voice = FindVoice(source.PlayNumber());
    const bool starting = !voice && buffer != 0;
    if (starting)
        voice = FindVoice(0);
    if (starting && voice) {
        *voice = {.name = voice->name, .playNumber = source.PlayNumber(), .held = true};
        alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(buffer));
        // A sound that took 0.3 seconds to render joins in at 0.3; one only 0.05 late starts from
        // 0 and keeps its attack.
        alSourcef(voice->name, AL_SEC_OFFSET, source.PlayTime() > FORGIVEN_LATENESS ? source.PlayTime() : 0);
    }
    if (!voice)
        return;

    const Vec3 position = HeardFrom(source);
    alSource3f(voice->name, AL_POSITION, position.x, position.y, position.z);
    alSourcef(voice->name, AL_GAIN, source.m_Mute ? 0 : Clamp01(source.m_Volume));
    alSourcef(voice->name, AL_PITCH, source.m_Pitch);
    alSourcei(voice->name, AL_LOOPING, source.m_Loop);
    voice->followed = true;

    const bool held = source.IsHeld();
    // Last, so that the voice starts with its position, volume and pitch already set.
    if (std::exchange(voice->held, held) != held)
        (held ? alSourcePause : alSourcePlay)(voice->name);
}

// 0 finds a free voice.
AudioDevice::Voice* AudioDevice::FindVoice(std::uint64_t playNumber) {
    const auto found = std::ranges::find(m_Voices, playNumber, &Voice::playNumber);
    return found == m_Voices.end() ? nullptr : &*found;
}

unsigned AudioDevice::BufferOf(const SoundRecipe& recipe) {
    if (!m_Buffers.contains(&recipe))
        Render(recipe);
    Buffer& buffer = m_Buffers.at(&recipe);
    // `get` leaves the future invalid, so the upload happens once. A recorder blocks here until
    // the sound is done; speakers only look, and get 0 until a later frame.
    if (buffer.rendering.valid() &&
        (m_IsRecorder || buffer.rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        const Sound sound = buffer.rendering.get();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), Sound::SAMPLE_RATE);
    }
    return buffer.name;
}

void AudioDevice::SetSuspended(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(m_Output->device);
}

void AudioDevice::Record(float seconds, Sound& into) {
    // Counts samples per channel and carries the fraction over: if 800.5 are due, 800 are mixed
    // and 0.5 waits for the next call, so that many short frames do not drift from the true
    // length.
    m_SamplesOwed += double{seconds} * Sound::SAMPLE_RATE;
    const int count = static_cast<int>(m_SamplesOwed);
    m_SamplesOwed -= count;
    into.channels = 2;
    const size_t end = into.samples.size();
    into.samples.resize(end + static_cast<size_t>(count) * 2);
    alcRenderSamplesSOFT(m_Output->device, into.samples.data() + end, count);
}

} // namespace engine
