#pragma once

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

#include <atomic>
#include <thread>

namespace platform {

struct CurlLibrary;

/// One request on a thread of its own, where name look-ups and handshakes cannot hold up a frame.
/// The thread touches nothing of the game. Used by HttpClient alone.
class HttpTransfer {
public:
    /// `caFile`, unless empty, is trusted in addition to the system's certificates.
    HttpTransfer(std::string address, HttpOptions options, std::string caFile);

    /// Asks the transfer to give up, without waiting for it. Destruction does the same and waits.
    void Cancel() { m_Thread.request_stop(); }
    bool IsFinished() const { return m_bFinished; }
    /// Only once finished.
    HttpResponse TakeResponse() { return std::move(m_Response); }

private:
    void Run(std::stop_token stop);
    void Configure(void* curl, bool loopback);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);

    const std::string m_Address;
    const HttpOptions m_Options;
    const std::string m_CaFile;
    const CurlLibrary* m_Curl = nullptr;
    HttpResponse m_Response;
    std::atomic<bool> m_bFinished = false;
    /// Last, so that it is joined before the rest is destroyed.
    std::jthread m_Thread;
};

} // namespace platform
