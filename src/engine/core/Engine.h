#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// One life of the application, with no window and no sound device: a host gives it time and input, and draws it.
/// There is one at a time, and everything else in the engine needs it to exist.
class Engine {
public:
    struct Options {
        /// Made if it is missing, and locked against a second copy of the game.
        std::string dataFolder;
        std::uint64_t seed = 0;
        /// Unix seconds at which a virtual calendar starts; without it the machine's clock is used.
        std::optional<double> clock;
        Log::Level echoLogFrom = Log::Level::WARNING;
        bool hasDesktop = false;
    };

    /// Throws, with one clear line, when the data folder cannot be used.
    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys the objects, saves the preferences, then destroys the services.
    ~Engine();

    /// `step` is the unscaled time since the frame before, in seconds.
    void RunFrame(float step);
    /// The application leaves or returns. While it is away the host runs no frames, only `TickInBackground`.
    void SetPaused(bool paused);
    void TickInBackground();
    /// Returns once no service has work in flight: virtual time must not run away from a download.
    void WaitWhileBusy();

    /// "pellomar" under $XDG_DATA_HOME, or under ~/.local/share.
    static std::string DefaultDataFolder();

private:
    template <class Call>
    static void ForEachService(Call call);
    void Release();

    int m_Lock = -1;
};

} // namespace engine
