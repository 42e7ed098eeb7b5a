/*
 * Plays the game from commands, one a line, and prints one line of JSON for each. The options fill
 * the launch and driver settings, then Play feeds the lines to Answer, which executes them and
 * adds the game's status. A script file stops at its first failure and makes the process fail,
 * while standard input is read to its end whatever the answers are.
 */
#include "drive/Driver.h"
#include "drive/Status.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/host/CommandLine.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iomanip>
#include <iostream>

using namespace engine;

namespace {

double ParseClock(const std::string& text) {
    std::istringstream stream(text);
    std::tm parts{};
    // The check for the last letter turns away trailing text, which get_time leaves unread:
    // "2030-01-01T12:00:00Zx" parses but does not end in Z.
    if (!(stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%SZ")) || !text.ends_with('Z'))
        throw std::invalid_argument("--clock: expected a time like 2030-01-01T12:00:00Z");
    // timegm takes the parts as UTC whatever the local time zone, so the default clock is
    // 1893499200 everywhere.
    return static_cast<double>(timegm(&parts));
}

/// Prints the answer, and says whether it is a good one.
bool Answer(drive::Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        answer.update(driver.Execute(line));
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added after a failure too, so that the answer shows the state in which the command failed.
    answer.update(drive::ReadStatus());
    // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw out here, past
    // the catch. std::endl flushes, so a program waiting on a pipe gets each answer at once.
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    return answer["ok"];
}

bool Play(drive::Driver& driver, std::istream& commands, bool stopAtFailure) {
    for (std::string line; std::getline(commands, line);) {
        const size_t start = line.find_first_not_of(" \t\r");
        // Blank lines and # comments stop the chain before Answer. stopAtFailure comes last, so
        // that it decides only what follows a bad answer and never whether the command runs.
        if (start != line.npos && line[start] != '#' && !Answer(driver, line) && stopAtFailure)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Engine::Options launch{.echoLogFrom = Log::Level::INFO};
    drive::Driver::Options options;
    std::string clock = "2030-01-01T12:00:00Z";
    std::string wav;
    std::string script;

    CLI::App app("Plays Pellomar from a script, with no window and on virtual time; see docs/DRIVER.md.",
                 "pellomar-drive");
    app.add_option("--data-dir", launch.dataFolder, "The player's files; by default a fresh temporary folder")
        ->type_name("DIR");
    app.add_option("--seed", launch.seed, "Decides everything that is left to chance");
    app.add_option("--clock", clock, "When the game is launched")->capture_default_str();
    app.add_option("--fps", options.framesPerSecond, "Frames a second; by default the game's own target")
        ->check(CLI::Range(1, 1000));
    CommandLine::AddSize(app, options.width, options.height, "The screen's size; 540x960 by default");
    app.add_option("--wav", wav, "Record the mixed sound")->type_name("FILE");
    app.add_option("SCRIPT", script, "One command a line; by default standard input")->check(CLI::ExistingFile);

    return CommandLine::Run(app, argc, argv, [&] {
        // Declared before the engine and so destroyed after it, which keeps the folder there for
        // as long as the engine may use it.
        std::optional<TemporaryFolder> scratch;
        if (launch.dataFolder.empty())
            launch.dataFolder = scratch.emplace().Path();
        launch.clock = ParseClock(clock);
        options.recordSound = !wav.empty();

        Engine engine(launch);
        drive::Driver driver(engine, options);
        std::ifstream file(script);
        const bool passed = Play(driver, script.empty() ? std::cin : file, !script.empty());
        // Written after a failed script as well, so the sound up to the failure can be heard.
        if (!wav.empty())
            Files::Write(wav, driver.Recording().ToWav());
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
