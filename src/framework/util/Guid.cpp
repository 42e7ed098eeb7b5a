/*
 * Brings GUID texts to one form and makes new ones. Parsing tries the accepted forms in turn,
 * pulls out the 32 digits and puts the hyphens back in; a new GUID takes the same last step from
 * random bytes.
 */
#include "framework/util/Guid.h"

#include "platform/crypto/SecureRandom.h"
#include "platform/formats/Texts.h"

#include <fmt/format.h>

#include <array>

using namespace platform;

namespace Vantor::Guid {
namespace {

constexpr std::string_view HYPHENATED = "########-####-####-####-############";

/// Each "#" is a hexadecimal digit.
constexpr std::array<std::string_view, 5> FORMS = {
    HYPHENATED,
    "################################",
    "{########-####-####-####-############}",
    "(########-####-####-####-############)",
    "{0x########,0x####,0x####,{0x##,0x##,0x##,0x##,0x##,0x##,0x##,0x##}}",
};

// Matches the whole text against one form and collects the characters under "#". Anything else in
// the form must match exactly.
std::optional<std::string> DigitsOf(std::string_view text, std::string_view form) {
    if (text.size() != form.size())
        return std::nullopt;
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (form[i] == '#' && std::isxdigit(static_cast<unsigned char>(text[i])) != 0)
            digits += text[i];
        else if (form[i] == '#' || form[i] != text[i])
            return std::nullopt;
    return digits;
}

// Expects the 32 bare digits. The positions 8, 13, 18 and 23 are those in the finished text, so
// the hyphens must go in from left to right, each counting the ones before it.
std::string Hyphenate(std::string digits) {
    for (std::size_t at = HYPHENATED.find('-'); at != std::string_view::npos; at = HYPHENATED.find('-', at + 1))
        digits.insert(at, 1, '-');
    return digits;
}

} // namespace

std::optional<std::string> Parse(std::string_view text) {
    // Lower case comes first, so that "0X" also matches the "0x" in the last form.
    const std::string lower = ToLower(Trim(text));
    for (const std::string_view form : FORMS)
        if (const std::optional<std::string> digits = DigitsOf(lower, form))
            return Hyphenate(*digits);
    return std::nullopt;
}

std::string New() {
    constexpr std::size_t SIZE = 16;
    constexpr std::size_t VERSION_BYTE = 6;
    constexpr std::size_t VARIANT_BYTE = 8;
    Bytes bytes = SecureRandom::GetBytes(SIZE);
    // The high half of this byte becomes the version digit: 0xab turns into 0x4b.
    bytes[VERSION_BYTE] = static_cast<std::uint8_t>((bytes[VERSION_BYTE] & 0x0fU) | 0x40U);
    // The top two bits become 10, so this byte's first digit is 8, 9, a or b: 0xff turns into
    // 0xbf.
    bytes[VARIANT_BYTE] = static_cast<std::uint8_t>((bytes[VARIANT_BYTE] & 0x3fU) | 0x80U);
    return Hyphenate(fmt::format("{:02x}", fmt::join(bytes, "")));
}

} // namespace Vantor::Guid
