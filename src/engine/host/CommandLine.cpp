/*
 * Runs a command-line program so that bad options and exceptions end as one line on standard error
 * and an exit code.
 */
#include "engine/host/CommandLine.h"

#include "engine/core/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace engine::CommandLine {

int Run(CLI::App& app, int argc, char** argv, const std::function<int()>& program) {
    constexpr int BAD_OPTION = 2;
    app.set_version_flag("--version", app.get_name() + " " + Application::Version());
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& answered) {
        // CLI11 throws this for --help and --version. It derives from ParseError, so it must be
        // caught first, or a request for help would count as a bad option.
        return app.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), error.what());
        return BAD_OPTION;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

void AddSize(CLI::App& app, int& width, int& height, const std::string& help) {
    const auto read = [&width, &height](const std::string& text) {
        constexpr int SMALLEST = 90;
        constexpr int LARGEST = 8192;
        std::istringstream words(text);
        char by = 0;
        words >> width >> by >> height;
        // Reading the last number must reach the end of the text, so "540x960px" is refused. Both
        // sides are already overwritten by then, but the throw keeps Run from starting the
        // program.
        if (!words || !words.eof() || by != 'x' || std::min(width, height) < SMALLEST ||
            std::max(width, height) > LARGEST)
            throw CLI::ValidationError("--size", "expected a size like 540x960");
    };
    app.add_option_function<std::string>("--size", read, help)->type_name("WxH");
}

} // namespace engine::CommandLine
