#pragma once

#include "engine/core/TemporaryFolder.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

/// A real HTTPS server on a loopback port, with a new self-signed certificate. Unknown paths answer 404.
class LoopbackServer {
public:
    enum class Scheme { HTTPS, HTTP };
    /// Runs on one of the server's threads. Include <httplib.h> to write one.
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
    explicit LoopbackServer(Scheme scheme = Scheme::HTTPS, int port = 0);
    ~LoopbackServer();

    /// "127.0.0.1:port".
    const std::string& Host() const { return m_Host; }
    std::string Address(const std::string& path) const;
    /// What to name as `caFile` for the game to trust this server.
    std::string CertificateFile() const { return m_Folder.Path() + "/certificate.pem"; }

    /// Each replaces whatever answered that path before, for GET and POST alike.
    void Handle(const std::string& path, Handler handler);
    void Serve(const std::string& path, std::string body, int status = 200);
    /// Promises the whole body, sends half, and hangs up.
    void ServeCutShort(const std::string& path, std::string body);
    /// Answers only after `Release`.
    void ServeHeld(const std::string& path, std::string body, int status = 200);
    void Release();

    /// The paths asked for since the last call, in order and without their queries.
    std::vector<std::string> TakeRequests();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    const Scheme m_Scheme;
    engine::TemporaryFolder m_Folder;
    std::unique_ptr<httplib::Server> m_Server;
    std::string m_Host;
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_bReleased = false;
    std::map<std::string, Handler> m_Handlers;
    std::vector<std::string> m_Requests;
    std::thread m_Thread;
};
