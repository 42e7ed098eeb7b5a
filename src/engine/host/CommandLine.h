#pragma once

#include <functional>
#include <string>

namespace CLI {
class App;
}

/// What the game's program and its tools share.
namespace engine::CommandLine {

/// Parses the options that `app` has been given, then runs `program` and answers its exit code.
/// A bad option, or an exception from `program`, becomes one line on standard error and a failing code.
int Run(CLI::App& app, int argc, char** argv, const std::function<int()>& program);

/// Adds "--size 540x960".
void AddSize(CLI::App& app, int& width, int& height, const std::string& help);

} // namespace engine::CommandLine
