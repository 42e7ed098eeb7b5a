/*
 * Times the real game under the expert autopilot: riding without drawing, riding drawn at two
 * qualities in every theme, and the frame in which a theme is loaded. Each benchmark makes its own
 * game, which has loaded and settled before anything is measured. The two that ride call
 * `KeepRiding` before each frame, outside the timing, so menus, results and the start of a new run
 * don't count.
 */
#include "bench/Frames.h"
#include "drive/Driver.h"
#include "drive/Status.h"
#include "engine/core/EnumName.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "game/course/cMountainManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"

#include <nlohmann/json.hpp>

using namespace engine;
using eQuality = cMasterManager::eQuality;

namespace {

/// 2030-01-01 12:00 UTC.
constexpr double CLOCK = 1893499200;
// An index and not a count, since the ranges of arguments below include their upper end.
constexpr int LAST_THEME = static_cast<int>(std::size(ALL_THEMES)) - 1;

/// The real game at its title, for a player who has been through the tutorials.
class Game {
public:
    Game() {
        m_Driver.SkipTutorials();
        while (!drive::HasGameLoaded())
            m_Driver.RunFrame();
        m_Driver.RunSeconds(2);
        m_Driver.Execute("autopilot expert");
    }

    static void LoadTheme(eEnvironmentThemes theme) {
        Hub()->m_MountainManager->m_DebugThemeOverride = theme;
        Hub()->m_MountainManager->UpdateTheme();
    }

    /// Runs on until the rider is on the course, by way of a new run if the last has ended.
    void KeepRiding() {
        // In frames: 30 seconds at 60 frames a second.
        constexpr int PATIENCE = 30 * 60;
        for (int waited = 0; drive::ReadField("state") != "PLAYING"; ++waited) {
            // On the title a run is started at once. On any other screen the game gets 1,799
            // frames to move on by itself, and a run is forced then and every 1,800 frames after.
            // Comparing with `PATIENCE - 1` and not 0 keeps the first pass from forcing one.
            if (drive::ReadField("state") == "TITLE_SCREEN_MENU" || waited % PATIENCE == PATIENCE - 1)
                Hub()->m_GameManager->StartState(cGameManager::eState::RUN_STARTING);
            m_Driver.RunFrame();
        }
    }

    void RunFrame() { m_Driver.RunFrame(); }

private:
    // The order of these members matters: the engine needs the folder's path and the driver needs
    // the engine, and they are destroyed the other way round.
    TemporaryFolder m_Folder;
    Engine m_Engine{{.dataFolder = m_Folder.Path(), .seed = 1, .clock = CLOCK}};
    drive::Driver m_Driver{m_Engine, {.framesPerSecond = 60}};
};

/// The autopilot's planning is part of the frame, so the game alone is faster still.
void RideUndrawn(benchmark::State& state) {
    Game game;
    MeasureFrames(
        state, [&] { game.RunFrame(); }, [&] { game.KeepRiding(); });
    // The library multiplies this by the iterations and divides by the measured time, which gives
    // game seconds per real second. A frame that takes 1 ms gives about 16.7, so the aim of 100
    // allows about 0.17 ms.
    state.counters["times_real_time"] = {FRAME_STEP, benchmark::Counter::kIsIterationInvariantRate};
    state.SetLabel("aim: 100 times real time, no allocation");
}

void RideDrawn(benchmark::State& state) {
    const auto quality = static_cast<eQuality>(state.range(0));
    const eEnvironmentThemes theme = ALL_THEMES[state.range(1)];
    Game game;
    // Made before the renderer, so that it is still there when the renderer is destroyed.
    const OffscreenContext context(FRAME_WIDTH, FRAME_HEIGHT);
    Renderer renderer;
    Hub()->SetQualityLevel(quality);
    // Loaded before the measuring, so the cost of the change is left to `ChangeTheme`.
    Game::LoadTheme(theme);

    FrameStats most;
    const auto frame = [&] {
        game.RunFrame();
        renderer.Draw(FRAME_WIDTH, FRAME_HEIGHT);
        renderer.Finish();
        // Each figure keeps its own maximum, so the two may come from different frames.
        most = {std::max(most.drawCalls, renderer.Stats().drawCalls),
                std::max(most.triangles, renderer.Stats().triangles)};
    };
    MeasureFrames(state, frame, [&] { game.KeepRiding(); });
    state.counters["most_calls"] = most.drawCalls;
    state.counters["most_triangles"] = most.triangles;
    state.SetLabel(LowerEnumName(theme) +
                   (quality == eQuality::LOW ? ", aim: under 12 ms of CPU" : ", aim: under 10 ms"));
}

/// The first load of a theme, which also builds its models from their files.
void ChangeTheme(benchmark::State& state) {
    const eEnvironmentThemes theme = ALL_THEMES[state.range()];
    Game game;
    // Moves away from snow first, so that the timed load is a change of theme for snow as well.
    if (theme == eEnvironmentThemes::SNOW)
        Game::LoadTheme(eEnvironmentThemes::TOY);
    MeasureFrames(state, [&] {
        Game::LoadTheme(theme);
        game.RunFrame();
    });
    state.SetLabel(LowerEnumName(theme) + ", aim: under 100 ms");
}

BENCHMARK(RideUndrawn)->Iterations(10000)->Apply(TimedByFrames);
BENCHMARK(RideDrawn)
    ->ArgNames({"quality", "theme"})
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, LAST_THEME, 1)})
    ->Iterations(400)
    ->Apply(TimedByFrames);
// One iteration only, as a second would load the theme that is already in place.
BENCHMARK(ChangeTheme)->ArgName("theme")->DenseRange(0, LAST_THEME)->Iterations(1)->Apply(TimedByFrames);

} // namespace
