#pragma once

#include "loopback/LoopbackServer.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace friends {

/// A social network of made-up people on a loopback port, over plain HTTP, which the game accepts from this computer
/// alone. It answers the requests that docs/SOCIAL.md lists, and grants whatever a login asks for.
class MadeUpNetwork {
public:
    struct Options {
        /// 0 takes any free one.
        int port = 0;
        /// Invitations, likes and shares are answered as though the player had backed out of them.
        bool cancel = false;
    };
    /// Hears each request that is answered, as its method, its path and its form, on one of the server's threads.
    using Listener = std::function<void(const std::string&)>;

    MadeUpNetwork(const Options& options, Listener listener);

    /// What `graphUrl` must be in settings.json.
    std::string GraphUrl() const { return m_Server.Address("/"); }

private:
    void Answer(const std::string& path, std::function<std::string(const httplib::Request&)> answer);
    void ServePeople();
    void ServePictures();

    const Options m_Options;
    const Listener m_Listener;
    LoopbackServer m_Server;
    std::mutex m_Lock;
    std::set<std::string> m_Granted;
};

} // namespace friends
