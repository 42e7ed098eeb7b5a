#pragma once

#include "engine/text/TextLayout.h"

#include <map>
#include <optional>
#include <string>

struct _FcConfig;

namespace engine {

/// Asks the system's font configuration for a typeface that holds a character the game's own lacks: names from
/// outside come in every script. The configuration is read when the first such character is asked for, so that the
/// game's own words never pay for it.
class FontFinder {
public:
    /// A face in a font file, which may hold several.
    struct Face {
        std::string file;
        int index = 0;
        bool operator==(const Face&) const = default;
    };

    FontFinder() = default;
    FontFinder(const FontFinder&) = delete;
    FontFinder& operator=(const FontFinder&) = delete;
    ~FontFinder();

    /// An outline face of about the weight that holds the character; none when no installed font does.
    std::optional<Face> Find(char32_t character, FontWeight weight);

private:
    _FcConfig* m_Config = nullptr;
    bool m_bTried = false;
    std::map<std::pair<FontWeight, char32_t>, std::optional<Face>> m_Found;
};

} // namespace engine
