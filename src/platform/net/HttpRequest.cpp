/*
 * Creates the answer slot that HttpClient holds only weakly, so dropping the request abandons its
 * transfer.
 */
#include "platform/net/HttpRequest.h"

#include "platform/net/HttpClient.h"

namespace platform {

HttpRequest::HttpRequest(std::string address, HttpOptions options)
    : m_Response(std::make_shared<std::optional<HttpResponse>>()) {
    HttpClient::Get().Start(std::move(address), std::move(options), m_Response);
}

} // namespace platform
