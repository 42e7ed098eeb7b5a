/*
 * Cuts UTF-8 texts without splitting a character, which here means a code point, counted at its
 * first byte.
 */
#include "framework/util/ExtensionMethods.h"

#include <algorithm>

namespace {

// Continuation bytes have the form 10xxxxxx; every other byte counts as a start.
bool StartsCharacter(char byte) {
    constexpr unsigned CONTINUATION_MASK = 0xc0;
    constexpr unsigned CONTINUATION = 0x80;
    return (static_cast<unsigned char>(byte) & CONTINUATION_MASK) != CONTINUATION;
}

} // namespace

void ExtensionMethods::Clear(std::string* builder) {
    if (builder != nullptr)
        builder->clear();
}

std::string_view ExtensionMethods::Truncate(std::string_view value, int maxLen) {
    // Text from outside may be malformed, and a run of stray continuation bytes would count as one character.
    constexpr std::size_t MAX_CHARACTER_BYTES = 4;
    // A negative limit becomes 0 and gives an empty text. Valid characters take at most four
    // bytes, so this cap never costs a valid text a character it may keep.
    value = value.substr(0, static_cast<std::size_t>(std::max(maxLen, 0)) * MAX_CHARACTER_BYTES);

    int characters = 0;
    // Stops at the start of the first character too many: "héllo" cut to 2 ends at byte 3, after
    // the two bytes of "é".
    for (std::size_t i = 0; i < value.size(); ++i)
        if (StartsCharacter(value[i]) && characters++ >= maxLen)
            return value.substr(0, i);
    return value;
}

std::string ExtensionMethods::Shorten(std::string_view value, int maxLen) {
    constexpr std::string_view ELLIPSIS = "\u2026";
    if (Truncate(value, maxLen).size() == value.size())
        return std::string(value);
    // One character is given up for the ellipsis: "Hello" shortened to 4 becomes "Hel…".
    return std::string(Truncate(value, maxLen - 1)).append(ELLIPSIS);
}
