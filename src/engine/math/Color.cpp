/*
 * Reads a colour written as #rrggbb or #rrggbbaa and throws on anything else.
 */
#include "engine/math/Color.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {

Color Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    // The length is tested first, so an empty text is never indexed. A stray character stops
    // `from_chars` short of `end`.
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a colour");
    // "#ff000080" splits into ff0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? FromHex(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255) : FromHex(value);
}

} // namespace engine
