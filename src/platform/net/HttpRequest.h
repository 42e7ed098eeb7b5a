#pragma once

#include "platform/net/HttpOptions.h"
#include "platform/net/HttpResponse.h"

#include <memory>

namespace platform {

/// A download that runs beside the game. It starts when it is made and is given up when it is dropped.
/// It is done between two frames at the earliest, never inside the call that starts it.
///
///     const HttpRequest request(address);
///     while (!request.IsDone()) { /* wait a frame */ }
///
/// Only http and https are spoken, certificates are verified, and a redirect must lead to https.
class HttpRequest {
public:
    explicit HttpRequest(std::string address, HttpOptions options = {});

    bool IsDone() const { return m_Response->has_value(); }
    bool Succeeded() const { return IsDone() && GetResponse().m_Error.empty(); }
    /// Throws until the request is done.
    const HttpResponse& GetResponse() const { return m_Response->value(); }

private:
    std::shared_ptr<std::optional<HttpResponse>> m_Response;
};

} // namespace platform
