#pragma once

#include "engine/audio/Sound.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class AudioSource;
struct SoundRecipe;

/// Makes the audio sources heard. It renders each sound on a thread of its own when it is first asked for, and joins it
/// in when it is ready; a sound that is never played is never held. Needs the engine to outlive it.
class AudioDevice {
public:
    /// The machine's speakers; null, with a line in the log, when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays only into `Record`, and waits for a sound rather than be late with it. Throws.
    static std::unique_ptr<AudioDevice> OpenRecorder();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Follows the sources; once after every frame.
    void Update();
    /// Silent, and using no processor time, while suspended.
    void SetSuspended(bool suspended);
    /// Mixes the next `seconds` onto the end of a stereo sound.
    void Record(float seconds, Sound& into);

private:
    /// OpenAL's device and context.
    struct Output;
    struct Buffer {
        std::future<Sound> rendering;
        unsigned name = 0;
    };
    struct Voice {
        unsigned name = 0;
        /// Of the source that it follows; 0 while it is free.
        std::uint64_t playNumber = 0;
        bool followed = false;
        bool held = false;
    };

    AudioDevice(Output output, bool isRecorder);

    /// 0 while the sound is still being rendered.
    unsigned BufferOf(const SoundRecipe& recipe);
    void Render(const SoundRecipe& recipe);
    Voice* FindVoice(std::uint64_t playNumber);
    void Follow(const AudioSource& source);

    std::unique_ptr<Output> m_Output;
    bool m_IsRecorder;
    double m_SamplesOwed = 0;
    std::map<const SoundRecipe*, Buffer> m_Buffers;
    std::vector<Voice> m_Voices;
    /// What the renderer's thread has yet to render, in the order asked.
    std::deque<std::packaged_task<Sound()>> m_Jobs;
    std::mutex m_JobsLock;
    std::condition_variable_any m_JobAdded;
    std::jthread m_Renderer;
};

} // namespace engine
