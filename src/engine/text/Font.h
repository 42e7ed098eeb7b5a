#pragma once

#include "engine/core/Service.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/FieldAtlas.h"

#include <array>
#include <memory>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A letter's shape and measures. Its figure has `UNITS_PER_EM`; everything else is in ems.
struct Glyph {
    static constexpr float UNITS_PER_EM = 96;
    static constexpr size_t BANDS = 10;

    Stencil stencil;
    float advance = 0;
    /// The empty space on either side, in level bands from the baseline up.
    std::array<float, BANDS> leftGap{}, rightGap{};
};

/// One weight of the game's typeface, from the system's font package.
class Font {
public:
    /// Throws, with one clear line, when the package is not installed.
    static Font& Get(FontWeight weight);

    Font(FT_LibraryRec_* library, FontWeight weight);

    /// A character that the typeface lacks is a question mark.
    const Glyph& GetGlyph(char32_t character);
    /// Makes the letter's field, which is otherwise made when it is first drawn and is slow to make.
    void Prepare(char32_t character) { static_cast<void>(GetGlyph(character).stencil.GetField()); }
    float CapHeight() const { return m_CapHeight; }
    /// What to add to the first letter's advance so that a pair like "Ta" shows no hole.
    static float Kerning(const Glyph& first, const Glyph& second);

private:
    /// In the glyph's units. `advance` is set in ems.
    Path LoadOutline(char32_t character, float& advance) const;

    /// The library closes it.
    FT_FaceRec_* m_Face = nullptr;
    float m_CapHeight = 0;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
};

} // namespace engine
