#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <string>

namespace engine {

/// What the game can ask of the program that runs it.
class Application final : public Service {
public:
    /// "major.minor.patch".
    static const char* Version();
    /// The folder of the player's files, with no slash at its end.
    static const std::string& DataFolder() { return Get<Application>().m_DataFolder; }
    static std::string DataPath(std::string_view name) { return (DataFolder() + '/').append(name); }

    /// Asks the host to stop after this frame.
    static void Quit() { Get<Application>().m_Quitting = true; }
    /// For a host that means to go on regardless.
    static void CancelQuit() { Get<Application>().m_Quitting = false; }
    static bool IsQuitting() { return Get<Application>().m_Quitting; }
    static bool IsPaused() { return Get<Application>().m_Paused; }
    /// A person is at a window. Otherwise nothing may be started on the desktop: no browser, no notification.
    static bool HasDesktop() { return Get<Application>().m_HasDesktop; }

    /// Raise it to put a text on the clipboard; the window, when there is one, listens.
    static Event<const std::string&>& CopyToClipboard() { return Get<Application>().m_CopyToClipboard; }

private:
    friend class Engine;

    std::string m_DataFolder;
    Event<const std::string&> m_CopyToClipboard;
    bool m_Quitting = false;
    bool m_Paused = false;
    bool m_HasDesktop = false;
};

} // namespace engine
