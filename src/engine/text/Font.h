#pragma once

#include "engine/core/Service.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/FieldAtlas.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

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

/// One face of a typeface: a weight of the game's own, from the system's font package, or a face of another
/// installed font that holds what the game's lacks.
class Font {
public:
    /// Throws, with one clear line, when the package is not installed.
    static Font& Get(FontWeight weight);
    /// The installed face of about the weight that holds a character the game's typeface lacks; null when none does.
    /// The first call reads the system's font configuration.
    static Font* Fallback(FontWeight weight, char32_t character);

    /// Throws when the file cannot be read.
    Font(FT_LibraryRec_* library, const std::string& file, int index);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// 0 when the face lacks the character.
    unsigned GlyphIndex(char32_t character) const;
    bool Holds(char32_t character) const { return GlyphIndex(character) != 0; }
    /// A character that the face lacks is a box.
    const Glyph& GetGlyph(char32_t character);
    const Glyph& GetGlyphAt(unsigned index);
    /// What a character that no installed font holds is drawn as.
    const Glyph& Box();
    /// Makes the letter's field, which is otherwise made when it is first drawn and is slow to make.
    void Prepare(char32_t character) { static_cast<void>(GetGlyph(character).stencil.GetField()); }
    float CapHeight() const { return m_CapHeight; }
    /// What to add to the first letter's advance so that a pair like "Ta" shows no hole.
    static float Kerning(const Glyph& first, const Glyph& second);
    /// For shaping, in font units; made when first asked for.
    hb_font_t* Shaping();
    float UnitsPerEm() const;

private:
    /// In the glyph's units. `advance` is set in ems.
    Path LoadOutline(unsigned index, float& advance) const;
    Glyph MakeGlyph(const Path& outline, float advance) const;

    std::string m_File;
    int m_Index = 0;
    /// The library closes it.
    FT_FaceRec_* m_Face = nullptr;
    hb_font_t* m_Shaping = nullptr;
    float m_CapHeight = 0;
    std::unordered_map<unsigned, Glyph> m_Glyphs;
    std::unique_ptr<Glyph> m_Box;
};

} // namespace engine
