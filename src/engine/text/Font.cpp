/*
 * Opens the faces that text is drawn with and turns their outlines into glyphs with a stencil, an
 * advance and side gaps. One service owns the FreeType library and the fonts opened through it,
 * the game's own weights and the fallbacks alike. A font traces a glyph when it is first asked for
 * and then keeps it. FreeType gives the outlines, while HarfBuzz opens the same file again for
 * shaping.
 */
#include "engine/text/Font.h"

#include "engine/text/FontFinder.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <harfbuzz/hb.h>

#include <map>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* FILE_PATTERN = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-{}.otf";
// Indexed by the number of a `FontWeight`, so the order must match the enumeration's; `at` throws
// for a number past the end.
constexpr std::array WEIGHT_NAMES{"SemiBold", "Bold", "Black"};

// In ems.
constexpr float BAND_HEIGHT = 0.075f;
constexpr float WIDE_OPEN = 1;
constexpr float MOST_KERNING = 0.075f;
/// The part of the hole between two letters that kerning closes.
constexpr float KERNING_STRENGTH = 0.5f;
/// The box of a character that no font holds: its advance, its sides' margin and its stroke.
constexpr float BOX_ADVANCE = 0.6f;
constexpr float BOX_MARGIN = 0.08f;
constexpr float BOX_STROKE = 0.07f;

class Typeface final : public Service {
public:
    Typeface() {
        if (FT_Init_FreeType(&m_Library) != 0)
            throw std::runtime_error("cannot start FreeType");
    }
    // The fonts are members and so outlive this body: by the time `~Font` runs, the library has
    // already closed their faces, and `~Font` must not touch them.
    ~Typeface() override { FT_Done_FreeType(m_Library); }

    Font& Weight(FontWeight weight) {
        if (const auto known = m_Fonts.find(weight); known != m_Fonts.end())
            return known->second;
        const std::string file = fmt::format(FILE_PATTERN, WEIGHT_NAMES.at(static_cast<size_t>(weight)));
        try {
            // Builds the font inside the map, since it cannot be copied. When the constructor
            // throws, nothing is inserted and a later call tries again.
            return m_Fonts.try_emplace(weight, m_Library, file, 0).first->second;
        } catch (const std::runtime_error&) {
            throw std::runtime_error("cannot read the font " + file + "; is fonts-league-spartan installed?");
        }
    }

    Font* Fallback(FontWeight weight, char32_t character) {
        const std::optional<FontFinder::Face> face = m_Finder.Find(character, weight);
        if (!face)
            return nullptr;
        try {
            // Keyed by face, not by character or weight, so that characters found in the same face
            // share one font and its glyphs.
            return &m_Fallbacks.try_emplace({face->file, face->index}, m_Library, face->file, face->index)
                        .first->second;
        } catch (const std::runtime_error&) {
            // The configuration named a file that FreeType cannot read: the character is drawn as a box.
            return nullptr;
        }
    }

private:
    FT_Library m_Library = nullptr;
    std::map<FontWeight, Font> m_Fonts;
    FontFinder m_Finder;
    std::map<std::pair<std::string, int>, Font> m_Fallbacks;
};

/// Collects an outline as FreeType traces it.
struct Pen {
    template <class Draw, class... Points>
    static int Trace(void* user, Draw draw, const Points*... points) {
        auto& pen = *static_cast<Pen*>(user);
        // The pack makes one scaled `Vec2` for each point FreeType passes.
        draw(pen.path, Vec2(points->x, points->y) * pen.scale...);
        return 0;
    }

    Path path;
    float scale = 1;
};

constexpr auto MOVE = [](Path& path, Vec2 to) { path.MoveTo(to); };
constexpr auto LINE = [](Path& path, Vec2 to) { path.LineTo(to); };
constexpr auto CURVE = [](Path& path, auto... points) { path.CurveTo(points...); };
using Point = const FT_Vector*;
constexpr FT_Outline_Funcs PEN_STROKES{
    [](Point to, void* pen) { return Pen::Trace(pen, MOVE, to); },
    [](Point to, void* pen) { return Pen::Trace(pen, LINE, to); },
    [](Point control, Point to, void* pen) { return Pen::Trace(pen, CURVE, control, to); },
    [](Point first, Point second, Point to, void* pen) { return Pen::Trace(pen, CURVE, first, second, to); },
    0,
    0,
};

// Steps along the outline's edges and keeps, for each band, the least distance to either side of
// the advance. Ten bands of 0.075 em cover 0.75 em; points above or below count in the top or
// bottom band. With an advance of 0.6 em, a point at x = 0.5 leaves a right gap of 0.1. A band
// without a sample stays at 1 em.
void MeasureGaps(Glyph& glyph, const Path& outline) {
    constexpr int SAMPLES_PER_EDGE = 12;
    glyph.leftGap.fill(WIDE_OPEN);
    glyph.rightGap.fill(WIDE_OPEN);
    for (const Path::Run& run : outline.Runs())
        for (size_t i = 1; i < run.size(); ++i)
            for (int sample = 0; sample < SAMPLES_PER_EDGE; ++sample) {
                const float along = static_cast<float>(sample) / SAMPLES_PER_EDGE;
                const Vec2 point = Lerp(run[i - 1], run[i], along) / Glyph::UNITS_PER_EM;
                const auto band = static_cast<size_t>(Clamp<int>(ToInt(point.y / BAND_HEIGHT), 0, Glyph::BANDS - 1));
                glyph.leftGap[band] = std::min(glyph.leftGap[band], point.x);
                glyph.rightGap[band] = std::min(glyph.rightGap[band], glyph.advance - point.x);
            }
}

} // namespace

Font& Font::Get(FontWeight weight) {
    return Service::Get<Typeface>().Weight(weight);
}

Font* Font::Fallback(FontWeight weight, char32_t character) {
    return Service::Get<Typeface>().Fallback(weight, character);
}

Font::Font(FT_LibraryRec_* library, const std::string& file, int index) : m_File(file), m_Index(index) {
    if (FT_New_Face(library, file.c_str(), index, &m_Face) != 0)
        throw std::runtime_error("cannot read the font " + file);
    float advance = 0;
    Figure capital;
    capital.Fill(LoadOutline(GlyphIndex('H'), advance));
    m_CapHeight = capital.Bounds().max.y / Glyph::UNITS_PER_EM;
}

Font::~Font() {
    hb_font_destroy(m_Shaping);
}

unsigned Font::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(m_Face, character);
}

const Glyph& Font::GetGlyph(char32_t character) {
    const unsigned index = GlyphIndex(character);
    return index != 0 ? GetGlyphAt(index) : Box();
}

const Glyph& Font::GetGlyphAt(unsigned index) {
    if (const auto known = m_Glyphs.find(index); known != m_Glyphs.end())
        return known->second;
    float advance = 0;
    const Path outline = LoadOutline(index, advance);
    // Marks in a `TextLayout` point at these elements. An `unordered_map` does not move them as it
    // grows, but erasing one would leave a mark dangling.
    return m_Glyphs[index] = MakeGlyph(outline, advance);
}

const Glyph& Font::Box() {
    if (!m_Box) {
        const float top = m_CapHeight * Glyph::UNITS_PER_EM;
        const float left = BOX_MARGIN * Glyph::UNITS_PER_EM;
        const float right = (BOX_ADVANCE - BOX_MARGIN) * Glyph::UNITS_PER_EM;
        const float stroke = BOX_STROKE * Glyph::UNITS_PER_EM;
        // The inner side runs the other way round, so that the box is hollow.
        Path outline;
        outline.MoveTo({left, 0}).LineTo({right, 0}).LineTo({right, top}).LineTo({left, top}).LineTo({left, 0});
        outline.MoveTo({left + stroke, stroke})
            .LineTo({left + stroke, top - stroke})
            .LineTo({right - stroke, top - stroke})
            .LineTo({right - stroke, stroke})
            .LineTo({left + stroke, stroke});
        m_Box = std::make_unique<Glyph>(MakeGlyph(outline, BOX_ADVANCE));
    }
    return *m_Box;
}

Glyph Font::MakeGlyph(const Path& outline, float advance) const {
    Glyph glyph;
    glyph.advance = advance;
    Figure figure;
    figure.Fill(outline);
    glyph.stencil = Stencil(std::move(figure), 1);
    // Needs the advance set above, from which the right gaps are measured.
    MeasureGaps(glyph, outline);
    return glyph;
}

hb_font_t* Font::Shaping() {
    if (!m_Shaping) {
        hb_blob_t* blob = hb_blob_create_from_file(m_File.c_str());
        hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(m_Index));
        m_Shaping = hb_font_create(face);
        // The font keeps its own reference to the face, and the face to the blob, so destroying
        // the font lets go of all three.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    return m_Shaping;
}

float Font::UnitsPerEm() const {
    return static_cast<float>(m_Face->units_per_EM);
}

float Font::Kerning(const Glyph& first, const Glyph& second) {
    if (first.stencil.IsEmpty() || second.stencil.IsEmpty())
        return 0;
    float narrowest = 2 * WIDE_OPEN;
    for (size_t band = 0; band < Glyph::BANDS; ++band)
        narrowest = std::min(narrowest, first.rightGap[band] + second.leftGap[band]);
    // The hole is what the tightest band leaves open beyond the two letters' least gaps. Least
    // gaps of 0.02 and 0.04 with a tightest band of 0.16 make a hole of 0.1, so the result is
    // -0.05; a hole of 0.2 would give -0.1 and is held at -0.075.
    const float hole = narrowest - std::ranges::min(first.rightGap) - std::ranges::min(second.leftGap);
    return -std::min(hole * KERNING_STRENGTH, MOST_KERNING);
}

// Unscaled loading gives font units, which the pen turns into 96 to the em: in a face of 1000
// units, a height of 700 becomes 67.2, and an advance of 600 becomes 0.6 em. When loading fails,
// the path is empty and `advance` keeps the caller's value, 0 at both calls.
Path Font::LoadOutline(unsigned index, float& advance) const {
    Pen pen{{}, Glyph::UNITS_PER_EM / m_Face->units_per_EM};
    if (FT_Load_Glyph(m_Face, index, FT_LOAD_NO_SCALE) == 0) {
        FT_Outline_Decompose(&m_Face->glyph->outline, &PEN_STROKES, &pen);
        advance = static_cast<float>(m_Face->glyph->advance.x) / m_Face->units_per_EM;
    }
    return pen.path;
}

} // namespace engine
