#include "platform/net/Url.h"

#include "platform/formats/Texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr int HIGHEST_PORT = 65535;

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// After lowering.
bool IsNameCharacter(char character) {
    return (character >= 'a' && character <= 'z') || IsDigit(character) || character == '-' || character == '.' ||
           character == '_';
}

/// Labels of letters, digits, '-' and '_', split by single dots, with one more dot allowed at the end.
bool IsName(std::string_view host) {
    return !host.empty() && !host.starts_with('.') && host.find("..") == std::string_view::npos &&
           std::ranges::all_of(host, IsNameCharacter);
}

/// An IPv6 address as an address writes it, in brackets.
bool IsBracketedAddress(std::string_view host) {
    return host.size() > 2 && host.starts_with('[') && host.ends_with(']') &&
           std::ranges::all_of(host.substr(1, host.size() - 2), [](char character) {
               return IsDigit(character) || (character >= 'a' && character <= 'f') || character == ':' ||
                      character == '.';
           });
}

bool IsPort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return !text.empty() && std::ranges::all_of(text, IsDigit) && error == std::errc() && port <= HIGHEST_PORT;
}

} // namespace

// Stricter than the web's own rules: the host is a plain name or address, with no user before it, so that whatever
// reads the address later cannot find another host in it than the one that was checked here.
std::optional<Url> Url::Parse(std::string_view address) {
    const std::string lower = ToLower(address);
    const bool secure = lower.starts_with("https://");
    if ((!secure && !lower.starts_with("http://")) || HasControlCharacters(lower) ||
        lower.find(' ') != std::string::npos)
        return std::nullopt;
    const std::string_view afterScheme = std::string_view(lower).substr(lower.find("://") + 3);
    const std::string_view authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
    std::string_view host = authority;
    if (const size_t colon = authority.rfind(':');
        colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        if (!IsPort(authority.substr(colon + 1)))
            return std::nullopt;
        host = authority.substr(0, colon);
    }
    if (!IsName(host) && !IsBracketedAddress(host))
        return std::nullopt;
    return Url{std::string(host), secure};
}

bool Url::IsRoot(const std::string& text) {
    return text.find("://") == std::string::npos && Parse("https://" + text);
}

std::optional<std::string> Url::ReadRoot(std::string text) {
    // Roots are always reached over https, so saying so is harmless.
    constexpr std::string_view SCHEME = "https://";
    text.erase(0, text.starts_with(SCHEME) ? SCHEME.size() : 0);
    text.erase(text.find_last_not_of('/') + 1);
    return IsRoot(text) ? std::optional(std::move(text)) : std::nullopt;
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
