/*
 * Brings the application up, drives its frames and takes it down. Construction locks the data
 * folder before anything in it is touched, then sets up the log, the calendar, the random numbers
 * and the preferences. From then on the host's calls are passed on to the services, the scenes and
 * the world in a fixed order. Services live in one shared list, which is emptied from the back at
 * the end.
 */
#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

int LockFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A folder that could not be made skips the opening and falls into the same refusal below,
    // with the reason taken from the error code in place of errno.
    const int lock = error ? -1 : open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || access(folder.c_str(), W_OK) != 0) {
        const std::string reason = error ? error.message() : std::strerror(errno);
        throw std::runtime_error("cannot write to the data folder " + folder + ": " + reason);
    }
    // Does not wait: a lock held elsewhere fails at once. The lock lasts as long as the descriptor
    // stays open, so the number is returned and kept.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw std::runtime_error("another copy of the game is already using " + folder);
    }
    return lock;
}

} // namespace

Engine::Engine(const Options& options) : m_Lock(LockFolder(options.dataFolder)) {
    auto& log = Service::Get<Log>();
    auto& application = Service::Get<Application>();
    // The canonical path needs a folder that exists, which the lock taken in the initialiser has
    // seen to.
    application.m_DataFolder = std::filesystem::canonical(options.dataFolder);
    application.m_HasDesktop = options.hasDesktop;
    log.m_EchoFrom = options.echoLogFrom;
    // The launch before may have said why a file was set aside, and a player who looks now would otherwise find that
    // line gone. One launch back is enough: the copies kept aside stay for good. A launch that was refused did not
    // run, and its log goes on, so that the one before it is kept.
    const std::string logPath = Application::DataPath("pellomar.log");
    if (!Log::EndsInRefusal(logPath))
        Files::Rename(logPath, Application::DataPath("pellomar.previous.log"));
    log.m_File = std::fopen(logPath.c_str(), "ae");
    std::error_code missing;
    log.m_FileSize = std::filesystem::file_size(logPath, missing);
    if (missing)
        log.m_FileSize = 0;

    // Reads the time zone now, as localtime_r need not do so by itself.
    tzset();
    Service::Get<Clock>().m_VirtualNow = options.clock;
    Service::Get<Random>().m_Injected = options.seed;
    Random::Seed(0);
    try {
        // Asked for here so that preferences that cannot be had stop the launch. The destructor
        // does not run when a constructor throws, so both handlers release the services and the
        // lock themselves.
        Service::Get<Prefs>();
    } catch (const std::exception& refusal) {
        Log::Refused(refusal.what());
        Release();
        throw;
    } catch (...) {
        Release();
        throw;
    }
}

// Objects go first, while the services they may call still exist, and the preferences are saved
// after that, so that changes made during the destruction are included.
Engine::~Engine() {
    Application::Quit();
    Service::Get<World>().DestroyAll();
    Prefs::Save();
    Release();
}

void Engine::Release() {
    for (auto& services = Service::All(); !services.empty();) {
        // Taken off the list before its slot is cleared, and destroyed at the end of this pass, so
        // the newest service goes first. The folder stays locked until all are gone.
        const Service::Owned last = std::move(services.back());
        services.pop_back();
        last.clearSlot();
    }
    close(m_Lock);
}

template <class Call>
void Engine::ForEachService(Call call) {
    // By index, as a service may bring another into being.
    for (size_t i = 0; i < Service::All().size(); ++i) { // NOLINT(modernize-loop-convert)
        try {
            call(*Service::All()[i].service);
        } catch (const std::exception& error) {
            Log::Fault("In a service: {}", error.what());
        }
    }
}

// Both clocks move before anything else runs, so services, scenes and components see the same time
// within a frame.
void Engine::RunFrame(float step) {
    Service::Get<Time>().Advance(step);
    Clock::Skip(step);
    ForEachService([](Service& service) { service.OnFrame(); });
    Service::Get<Scenes>().Advance();
    Service::Get<World>().RunFrame();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(Service::Get<Application>().m_Paused, paused) == paused)
        return;
    // The world hears of a pause before the services do, and of a return after them.
    if (paused)
        Service::Get<World>().Pause(true);
    ForEachService([paused](Service& service) { service.OnPause(paused); });
    if (!paused)
        Service::Get<World>().Pause(false);
}

void Engine::TickInBackground() {
    ForEachService([](Service& service) { service.OnBackground(); });
}

void Engine::WaitWhileBusy() {
    for (;;) {
        bool busy = false;
        // The service is asked before the flag is read, so each one is asked on every round even
        // when an earlier one was busy.
        ForEachService([&busy](Service& service) { busy = service.IsBusy() || busy; });
        if (!busy)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string Engine::DefaultDataFolder() {
    // A relative path is passed over, and the home folder is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/pellomar";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pellomar";
    throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

} // namespace engine
