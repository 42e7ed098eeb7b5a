#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The parts of a web address that decide whether and how it may be used.
struct Url {
    /// Nothing unless `address` is an http or https address without blanks or control characters, whose host is a name
    /// of letters, digits, '-', '_' and dots, or an IPv6 address in brackets, with a port or none, and no user.
    static std::optional<Url> Parse(std::string_view address);
    /// A host with an optional path and no scheme, such as "cdn.example.com/games".
    static bool IsRoot(const std::string& text);
    /// A root as a maker may write it, also with "https://" before it or a '/' after it, in the form of `IsRoot`.
    /// Nothing if it is not one.
    static std::optional<std::string> ReadRoot(std::string text);
    /// Percent-encodes all but letters, digits and "-._~", for one path segment or one query value.
    static std::string Escape(std::string_view text);

    /// The host ends in ".invalid", a name that is reserved never to exist.
    bool IsUnresolvable() const;
    bool IsLoopback() const;

    /// In lower case.
    std::string m_Host;
    bool m_bSecure = false;
};

} // namespace platform
