#include "platform/device/DesktopPrograms.h"

#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

bool DesktopPrograms::Start(std::vector<std::string> arguments, std::function<void()> onFailure) {
    if (!engine::Application::HasDesktop())
        return false;
    std::vector<char*> list;
    for (std::string& argument : arguments)
        list.push_back(argument.data());
    list.push_back(nullptr);

    // A browser may long outlive the game, and must not keep its files and sockets open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, list.front(), &actions, nullptr, list.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (started)
        Get<DesktopPrograms>().m_Children.push_back({child, std::move(onFailure)});
    return started;
}

void DesktopPrograms::ReapChildren() {
    std::vector<std::function<void()>> failed;
    std::erase_if(m_Children, [&failed](sChild& child) {
        int status = 0;
        const pid_t ended = waitpid(child.m_Id, &status, WNOHANG);
        // -1 is a child that someone else has waited for already, and whose end is not known.
        if (ended > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0) && child.m_OnFailure)
            failed.push_back(std::move(child.m_OnFailure));
        return ended != 0;
    });
    // Only now, for one of them may start another program.
    for (const auto& onFailure : failed)
        onFailure();
}

} // namespace platform
