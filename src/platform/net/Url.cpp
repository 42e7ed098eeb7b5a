#include "platform/net/Url.h"

#include "platform/formats/Texts.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace platform {

std::optional<Url> Url::Parse(std::string_view address) {
    const std::string lower = ToLower(address);
    const bool secure = lower.starts_with("https://");
    if ((!secure && !lower.starts_with("http://")) || HasControlCharacters(lower))
        return std::nullopt;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parser(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parser.get(), CURLUPART_URL, lower.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parser.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return std::nullopt;
    const std::unique_ptr<char, decltype(&curl_free)> ownedHost(host, &curl_free);
    return Url{host, secure};
}

bool Url::IsRoot(const std::string& text) {
    return text.find("://") == std::string::npos && Parse("https://" + text);
}

std::string Url::Escape(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char character : text)
        if (UNRESERVED.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    return escaped;
}

bool Url::IsUnresolvable() const {
    return m_Host.ends_with(".invalid") || m_Host.ends_with(".invalid.");
}

bool Url::IsLoopback() const {
    return m_Host == "localhost" || m_Host == "127.0.0.1" || m_Host == "[::1]";
}

} // namespace platform
