#pragma once

#include "engine/core/Service.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

/// Starts the desktop's helper programs, each with an argument list and never through a shell.
class DesktopPrograms final : public engine::Service {
public:
    /// The first argument names the program, which is looked for on the PATH. It is not waited for.
    /// False when it is not installed, and whenever the game runs without a desktop.
    static bool Start(std::vector<std::string> arguments);

private:
    void OnFrame() override { ReapChildren(); }
    void OnBackground() override { ReapChildren(); }

    void ReapChildren();

    std::vector<pid_t> m_Children;
};

} // namespace platform
