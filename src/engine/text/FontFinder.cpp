/*
 * Finds a substitute face through fontconfig by asking for a sans-serif near the wanted weight and
 * taking the first suitable one from the sorted list. The configuration is loaded once, on the
 * first search, and each answer is kept by weight and character, a failed search included.
 */
#include "engine/text/FontFinder.h"

#include <fontconfig/fontconfig.h>

#include <array>

namespace engine {
namespace {

// In the order of `FontWeight`, whose number picks the entry.
constexpr std::array WEIGHTS{FC_WEIGHT_DEMIBOLD, FC_WEIGHT_BOLD, FC_WEIGHT_BLACK};

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

/// Colour fonts are pictures, from which no outline, and so no distance field, can be had.
bool IsOutline(FcPattern* font) {
    FcBool outline = FcFalse;
    FcBool colour = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    FcPatternGetBool(font, FC_COLOR, 0, &colour);
    return outline && !colour;
}

bool Holds(FcPattern* font, char32_t character) {
    // The pattern owns the set, so it is not destroyed here.
    FcCharSet* set = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &set) == FcResultMatch && FcCharSetHasChar(set, character);
}

} // namespace

FontFinder::~FontFinder() {
    if (m_Config)
        FcConfigDestroy(m_Config);
}

std::optional<FontFinder::Face> FontFinder::Find(char32_t character, FontWeight weight) {
    if (const auto known = m_Found.find({weight, character}); known != m_Found.end())
        return known->second;
    // Set before loading, so that a load that fails is not tried again for the next character.
    if (!std::exchange(m_bTried, true))
        m_Config = FcInitLoadConfigAndFonts();
    std::optional<Face>& found = m_Found[{weight, character}];
    if (!m_Config)
        return found;

    const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    const std::unique_ptr<FcCharSet, CharSetDeleter> characters(FcCharSetCreate());
    FcCharSetAddChar(characters.get(), character);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, WEIGHTS.at(static_cast<size_t>(weight)));
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // Sorting expects both substitutions to have been made, the configuration's rules before the
    // defaults.
    FcConfigSubstitute(m_Config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    // The best match need not hold the character: the order puts those that do first, but only nearly.
    FcResult result = FcResultNoMatch;
    // Asked for untrimmed: trimming drops fonts whose characters earlier ones cover, and could
    // lose an outline font behind a colour one.
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(m_Config, pattern.get(), FcFalse, nullptr, &result));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        int index = 0;
        if (!IsOutline(font) || !Holds(font, character) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        // The name belongs to the pattern, so the answer takes a copy of its own.
        found = Face{reinterpret_cast<const char*>(file), index};
        break;
    }
    return found;
}

} // namespace engine
