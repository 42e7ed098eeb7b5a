#pragma once

#include <string>

namespace platform {

/// How a request ended.
struct HttpResponse {
    /// Empty for a complete answer with a 2xx status. It never quotes the address, which may hold a secret.
    std::string m_Error;
    /// 0 when no complete answer came.
    int m_Status = 0;
    /// Also kept for an error status, whose body often explains it.
    std::string m_Body;
};

} // namespace platform
