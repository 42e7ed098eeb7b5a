/*
 * Pins down which addresses Url accepts and which host it reads from them, since decisions about
 * trust rest on that host being the one a transfer reaches. Parse either gives the parts of an
 * address or nothing at all, and IsLoopback then judges the parsed host. IsRoot and ReadRoot deal
 * with the shorter form, a host and path without a scheme.
 */
#include "platform/net/Url.h"

#include <gmock/gmock.h>

using namespace platform;
using namespace testing;

namespace {

TEST(UrlTest, FindsTheHostThatATransferWouldReach) {
    const std::pair<std::string_view, std::string_view> hosts[] = {
        {"https://CDN.Example.com/games/a?b=c#d", "cdn.example.com"},
        {"http://127.0.0.1:8080", "127.0.0.1"},
        {"https://[::1]:443/x", "[::1]"},
        {"https://[::1]", "[::1]"},
        {"https://cdn.vantor.invalid./x", "cdn.vantor.invalid."},
        {"https://a.example?@b.example", "a.example"},
        {"https://a.example#@b.example", "a.example"},
        {"https://a.example/$(reboot);`x`?q='1'", "a.example"},
    };
    for (const auto& [address, host] : hosts)
        EXPECT_THAT(Url::Parse(address), Optional(Field(&Url::m_Host, host))) << address;
    EXPECT_TRUE(Url::Parse("HTTPS://a.example")->m_bSecure);
    EXPECT_FALSE(Url::Parse("http://a.example")->m_bSecure);
}

// A user, a backslash or an odd port could each make the transfer reach another host than the one that was checked.
TEST(UrlTest, RefusesAnythingButAPlainHostAndPort) {
    // Ports must be plain digits within range: 99999 is above 65535, and an empty, signed or
    // lettered port is refused too. Blanks and line breaks are refused even in the path, where
    // "\r\n" could begin a header line of its own. Empty labels, unclosed or empty brackets, a
    // zone after an IPv6 address and letters outside ASCII fail as well.
    for (const std::string_view address : {"",
                                           "a.example",
                                           "file:///etc/passwd",
                                           "ftp://a.example",
                                           "https://",
                                           "https:///x",
                                           "https://user@a.example",
                                           "https://a.example@b.example",
                                           "https://a.example\\@b.example",
                                           "https://a.example:99999",
                                           "https://a.example:",
                                           "https://a.example:80x",
                                           "https://a.example:-1",
                                           "https://a b.example",
                                           "https://a.example/x y",
                                           "https://a.example/\r\nHost: b",
                                           "https://.a.example",
                                           "https://a..example",
                                           "https://[::1",
                                           "https://[]",
                                           "https://[::1%25eth0]",
                                           "https://b\xC3\xA4r.example"})
        EXPECT_EQ(Url::Parse(address), std::nullopt) << address;
}

// Other ways of writing this computer's address count as another host, which must then be reached securely.
TEST(UrlTest, OnlyThePlainNamesOfThisComputerAreLoopback) {
    // The arrow reads the result without asking whether there is one, so an address added to
    // either list must be one that Parse accepts.
    for (const std::string_view address : {"http://localhost/x", "http://127.0.0.1:8080", "http://[::1]:80"})
        EXPECT_TRUE(Url::Parse(address)->IsLoopback()) << address;
    for (const std::string_view address : {"http://127.1", "http://2130706433", "http://0x7f.1", "http://localhost."})
        EXPECT_FALSE(Url::Parse(address)->IsLoopback()) << address;
}

TEST(UrlTest, ARootIsAHostAndPathWithoutAScheme) {
    EXPECT_TRUE(Url::IsRoot("cdn.example.com/games"));
    EXPECT_FALSE(Url::IsRoot("https://cdn.example.com/games"));
    EXPECT_FALSE(Url::IsRoot("user@cdn.example.com"));
}

TEST(UrlTest, ARootMayBeWrittenWithItsSchemeAndATrailingSlash) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"cdn.example.com/games", "cdn.example.com/games"},
        {"https://cdn.example.com/games/", "cdn.example.com/games"},
        {"https://127.0.0.1:8443//", "127.0.0.1:8443"},
        {"http://cdn.example.com", std::nullopt},
        {"https://https://cdn.example.com", std::nullopt},
        {"https://", std::nullopt},
        {"user@cdn.example.com", std::nullopt},
    };
    for (const auto& [written, read] : cases)
        EXPECT_EQ(Url::ReadRoot(written), read) << written;
}

} // namespace
