/*
 * Runs one libcurl request on a thread of its own. The constructor either finishes at once with an
 * error or starts the thread, which sets up a handle, performs the request and fills m_Response.
 * The finished flag hands that response over to the owner, who must not read it earlier.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/net/CurlLibrary.h"
#include "platform/net/Url.h"

#include <memory>

namespace platform {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long FIRST_SUCCESS_STATUS = 200;
constexpr long LAST_SUCCESS_STATUS = 299;

// libcurl calls this repeatedly during a transfer, and a result other than 0 aborts it. This is
// how Cancel reaches a request under way.
int CheckForCancel(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

} // namespace

HttpTransfer::HttpTransfer(std::string address, HttpOptions options, std::string caFile)
    : m_Address(std::move(address)), m_Options(std::move(options)), m_CaFile(std::move(caFile)) {
    const std::optional<Url> url = Url::Parse(m_Address);
    if (!url || url->IsUnresolvable()) {
        m_Response.m_Error = url ? "The host does not exist" : "Not an http or https address";
        m_bFinished = true;
        return;
    }
    // Fetched here and not in Run, since the library has to be opened on the main thread.
    m_Curl = CurlLibrary::Get();
    if (!m_Curl) {
        m_Response.m_Error = "The transfer library cannot be opened";
        m_bFinished = true;
        return;
    }
    m_Thread = std::jthread([this](std::stop_token stop) {
        Run(std::move(stop));
        // Set last: whoever sees the flag as true also sees everything that Run wrote to
        // m_Response.
        m_bFinished = true;
    });
}

void HttpTransfer::Run(std::stop_token stop) {
    const std::unique_ptr<CURL, decltype(m_Curl->easy_cleanup)> curl(m_Curl->easy_init(), m_Curl->easy_cleanup);
    Configure(curl.get(), Url::Parse(m_Address).value_or(Url()).IsLoopback());
    // libcurl leaves the progress callback uncalled unless this option is turned off.
    m_Curl->easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    m_Curl->easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &CheckForCancel);
    m_Curl->easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &stop);

    if (const CURLcode result = m_Curl->easy_perform(curl.get()); result != CURLE_OK) {
        // Receive refuses data beyond the size limit, which libcurl reports as a write error.
        // Replacing the whole response also discards any part of the body that had arrived.
        m_Response = {result == CURLE_WRITE_ERROR ? "The answer is too large" : m_Curl->easy_strerror(result), 0, {}};
        return;
    }
    long status = 0;
    m_Curl->easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    m_Response.m_Status = static_cast<int>(status);
    if (status < FIRST_SUCCESS_STATUS || status > LAST_SUCCESS_STATUS)
        m_Response.m_Error = "HTTP status " + std::to_string(status);
}

void HttpTransfer::Configure(void* curl, bool loopback) {
    m_Curl->easy_setopt(curl, CURLOPT_URL, m_Address.c_str());
    m_Curl->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    m_Curl->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    m_Curl->easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    m_Curl->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // The limit covers the whole transfer, including name look-up and redirects. The default of 15
    // seconds is passed as 15000.
    m_Curl->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Options.m_TimeLimit.count()));
    // Keeps libcurl from using signals for its timeouts, which would not be sound in a process
    // with several threads.
    m_Curl->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name look-up that hangs.
    m_Curl->easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    m_Curl->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    m_Curl->easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (loopback)
        m_Curl->easy_setopt(curl, CURLOPT_PROXY, "");
    if (!m_CaFile.empty()) {
        // This stands in for the system's bundle only; its folder of the same certificates stays trusted.
        m_Curl->easy_setopt(curl, CURLOPT_CAINFO, m_CaFile.c_str());
    }
    if (!m_Options.m_BearerToken.empty()) {
        m_Curl->easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
        m_Curl->easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, m_Options.m_BearerToken.c_str());
    }
    if (m_Options.m_PostBody) {
        // With the size given, the body may contain zero bytes. libcurl does not copy it, so it
        // has to stay in m_Options until the request ends.
        m_Curl->easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_Options.m_PostBody->size()));
        m_Curl->easy_setopt(curl, CURLOPT_POSTFIELDS, m_Options.m_PostBody->data());
    }
}

std::size_t HttpTransfer::Receive(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t length = size * count;
    // Checked before appending, so the body never exceeds the limit. With a limit of 1000 and 900
    // bytes held, 100 more are accepted and 101 end the transfer.
    if (self.m_Response.m_Body.size() + length > self.m_Options.m_SizeLimit)
        return 0;
    self.m_Response.m_Body.append(data, length);
    return length;
}

} // namespace platform
