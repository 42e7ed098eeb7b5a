#pragma once

#include "engine/core/Service.h"

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Starts the desktop's helper programs, each with an argument list and never through a shell.
class DesktopPrograms final : public engine::Service {
public:
    /// The first argument names the program, which is looked for on the PATH. It is not waited for.
    /// False when it is not installed, and whenever the game runs without a desktop. When it has started, and ends
    /// with an error or by a signal, `onFailure` is called in a later frame.
    static bool Start(std::vector<std::string> arguments, std::function<void()> onFailure = {});

private:
    struct sChild {
        pid_t m_Id;
        std::function<void()> m_OnFailure;
    };

    void OnFrame() override { ReapChildren(); }
    void OnBackground() override { ReapChildren(); }

    void ReapChildren();

    std::vector<sChild> m_Children;
};

} // namespace platform
