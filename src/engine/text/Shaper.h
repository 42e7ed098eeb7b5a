#pragma once

#include "engine/math/Math.h"

#include <span>
#include <vector>

namespace engine {

class Font;

/// Turns a run of characters of one face and one direction into the face's glyphs, so that Arabic letters join and
/// marks sit on their letters.
class Shaper {
public:
    /// In ems.
    struct Shaped {
        unsigned index = 0;
        /// The run's first character that the glyph draws.
        size_t cluster = 0;
        float advance = 0;
        Vec2 offset{0};
    };

    /// Shapes `text[first, end)`, the rest of the text given for context, and appends the glyphs in the text's order.
    /// `ownTypeface` keeps the game's own words as they were before shaping: no ligatures, and the game's own
    /// kerning in place of the font's.
    static void Shape(Font& font, std::span<const char32_t> text, size_t first, size_t end, bool rightToLeft,
                      bool ownTypeface, std::vector<Shaped>& out);
};

} // namespace engine
