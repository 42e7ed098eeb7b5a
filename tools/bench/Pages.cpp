#include "bench/Frames.h"
#include "drive/Driver.h"
#include "drive/Status.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "framework/savedata/cSaveDataManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <numeric>
#include <random>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

/// 2030-01-01 12:00 UTC.
constexpr double CLOCK = 1893499200;
/// A frame late by this much more than its own time has dropped one.
constexpr double FRAME_MS = 1000.0 * FRAME_STEP;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The frames that a frame of this length takes the place of, less its own.
int DroppedFrames(double milliseconds) {
    return std::max(0, static_cast<int>(std::ceil(milliseconds / FRAME_MS - 0.001)) - 1);
}

bool Answers() {
    return drive::HasGameLoaded() && !drive::PressableButtons().empty();
}

/// The real game drawn on the software renderer, as the window would show it.
class DrawnGame {
public:
    explicit DrawnGame(bool seasoned) {
        if (seasoned)
            m_Driver.SkipTutorials();
    }

    /// Runs a frame and draws it, and gives how long both took.
    double Frame() {
        const Clock::time_point before = Clock::now();
        m_Driver.RunFrame();
        m_Renderer.Draw(FRAME_WIDTH, FRAME_HEIGHT);
        m_Renderer.Finish();
        return MillisecondsSince(before);
    }

    drive::Driver& GetDriver() { return m_Driver; }

private:
    TemporaryFolder m_Folder;
    Engine m_Engine{{.dataFolder = m_Folder.Path(), .seed = 1, .clock = CLOCK}};
    drive::Driver m_Driver{m_Engine, {.framesPerSecond = 60}};
    OffscreenContext m_Context{FRAME_WIDTH, FRAME_HEIGHT};
    Renderer m_Renderer;
};

/// From nothing to the first screen that takes a touch. A frame is never shorter than the display's, so each counts
/// at least that long.
void LaunchToTitle(benchmark::State& state) {
    const bool seasoned = state.range() != 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        DrawnGame game(seasoned);
        double answered = MillisecondsSince(start);
        int frames = 0;
        for (; !Answers(); ++frames)
            answered += std::max(FRAME_MS, game.Frame());
        state.SetIterationTime(answered / 1000);
        state.counters["answers_ms"] = answered;
        state.counters["frames"] = frames;
    }
    state.counters["peak_mib"] = PeakMemoryMiB();
    state.SetLabel(seasoned ? "a returning player, aim: under 1000 ms" : "a new player, aim: under 1000 ms");
}

/// Presses what there is to press but sharing, a second apart, and leaves runs to crash. The frames around each change
/// of pages are the pages' own; the frames that a press runs are timed together, and each is given their mean.
void WalkPages(benchmark::State& state) {
    constexpr int FRAMES = 6000;
    constexpr int FRAMES_BETWEEN_PRESSES = 60;
    constexpr int PRESSES_BEFORE_HOME = 40;
    // A page's first frames, in which it builds and draws its text and pictures.
    constexpr int PAGE_FRAMES = 3;
    constexpr int MOST_DROPPED = 2;

    DrawnGame game(true);
    std::minstd_rand dice(1);
    std::vector<double> all;
    double worstPage = 0;
    std::string worstPages;
    int pageChanges = 0;
    int slowPages = 0;
    for (auto _ : state) {
        std::string pages = drive::ReadField("pages").dump();
        int pageFramesLeft = 0;
        const auto notePages = [&] {
            if (std::string now = drive::ReadField("pages").dump(); now != pages) {
                pages = std::move(now);
                pageFramesLeft = PAGE_FRAMES;
                ++pageChanges;
            }
        };
        const auto notePageFrame = [&](double milliseconds) {
            if (pageFramesLeft > 0) {
                if (milliseconds > worstPage)
                    worstPages = pages;
                worstPage = std::max(worstPage, milliseconds);
                if (DroppedFrames(milliseconds) > MOST_DROPPED) {
                    ++slowPages;
                    fmt::print(stderr, "a slow page: {:.1f} ms in frame {} on {}\n", milliseconds, Time::Frame(),
                               pages);
                }
                --pageFramesLeft;
            }
        };
        for (int frame = 0, presses = 0; frame < FRAMES; ++frame) {
            if (frame % FRAMES_BETWEEN_PRESSES == 0 && drive::HasGameLoaded()) {
                // A share draws through the driver's own context, which would take this one's place.
                std::vector<drive::PressableButton> buttons = drive::PressableButtons();
                std::erase_if(buttons,
                              [](const auto& button) { return button.name.find("SHARE") != std::string::npos; });
                const Clock::time_point before = Clock::now();
                const std::int64_t firstFrame = Time::Frame();
                if (++presses % PRESSES_BEFORE_HOME == 0) {
                    game.GetDriver().Execute("home");
                } else if (!buttons.empty()) {
                    game.GetDriver().Execute("press " + buttons[dice() % buttons.size()].name);
                    notePages();
                    const auto frames = static_cast<double>(std::max<std::int64_t>(1, Time::Frame() - firstFrame));
                    notePageFrame(MillisecondsSince(before) / frames);
                }
            }
            const double taken = game.Frame();
            all.push_back(taken);
            notePages();
            notePageFrame(taken);
        }
        state.SetIterationTime(std::accumulate(all.begin(), all.end(), 0.0) / 1000);
    }
    std::ranges::sort(all);
    state.counters["p99_ms"] = all[all.size() * 99 / 100];
    state.counters["worst_ms"] = all.back();
    state.counters["page_changes"] = pageChanges;
    state.counters["worst_page_ms"] = worstPage;
    state.counters["page_dropped_frames"] = DroppedFrames(worstPage);
    state.counters["slow_page_frames"] = slowPages;
    state.counters["peak_mib"] = PeakMemoryMiB();
    state.SetLabel("worst on " + worstPages + ", aim: no page drops more than 2 frames");
}

/// The frame in which the game is written, as after a run or a purchase.
void SaveGame(benchmark::State& state) {
    DrawnGame game(true);
    while (!Answers())
        game.Frame();
    double worst = 0;
    MeasureFrames(state, [&] {
        const Clock::time_point before = Clock::now();
        Vantor::SaveData::cSaveDataManager::GetInstance()->SaveGame();
        game.Frame();
        worst = std::max(worst, MillisecondsSince(before));
    });
    state.counters["worst_ms"] = worst;
    state.counters["dropped_frames"] = DroppedFrames(worst);
    state.SetLabel("aim: no save drops more than 2 frames");
}

BENCHMARK(LaunchToTitle)->ArgName("seasoned")->DenseRange(0, 1)->Iterations(1)->Apply(TimedByFrames);
BENCHMARK(WalkPages)->Iterations(1)->Apply(TimedByFrames);
BENCHMARK(SaveGame)->Iterations(100)->Apply(TimedByFrames);

} // namespace
