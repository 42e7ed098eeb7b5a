#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// How a request is made, and when it is given up.
struct HttpOptions {
    /// Makes the request a POST of this form-encoded body.
    std::optional<std::string> m_PostBody;
    /// Sent in the Authorization header, and not passed on when the host redirects to another.
    std::string m_BearerToken;
    std::chrono::milliseconds m_TimeLimit = std::chrono::seconds(15);
    std::size_t m_SizeLimit = std::size_t{2} * 1024 * 1024;
};

} // namespace platform
