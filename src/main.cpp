/*
 * Parses the command line, then builds the engine, loads the settings, opens the window, launches
 * the game and runs the host until it returns.
 */
#include "engine/core/Engine.h"
#include "engine/host/CommandLine.h"
#include "engine/host/WindowHost.h"
#include "platform/Settings.h"
#include "scenes/GameScenes.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <random>

using namespace engine;

int main(int argc, char** argv) {
    Engine::Options options{.seed = std::random_device()(), .hasDesktop = true};
    int width = 0;
    int height = 0;

    CLI::App app("Pellomar, a one-finger snowboarding game.\n"
                 "Click or press space to turn, swipe or use the arrow keys for tricks; escape goes back.",
                 "pellomar");
    app.add_option("--data-dir", options.dataFolder, "Keep the player's files here, not in $XDG_DATA_HOME/pellomar")
        ->type_name("DIR");
    CommandLine::AddSize(app, width, height, "The window's size; by default it fits the desktop");

    return CommandLine::Run(app, argc, argv, [&] {
        if (options.dataFolder.empty())
            options.dataFolder = Engine::DefaultDataFolder();
        Engine engine(options);
        // Declared after the engine, so it is destroyed before it. Being optional, it can be built
        // inside the try and still outlive that block.
        std::optional<WindowHost> host;
        try {
            // Comes before the window, so a malformed settings file ends the start without opening
            // one.
            platform::Settings::Load();
            host.emplace(engine, "Pellomar", width, height);
        } catch (const std::exception& refusal) {
            Log::Refused(refusal.what());
            throw;
        }
        LaunchGame();
        host->Run();
        return EXIT_SUCCESS;
    });
}
