#pragma once

#include "engine/math/Rect.h"
#include "engine/text/Shaper.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;
struct Glyph;
struct Icon;

enum class FontWeight { SEMI_BOLD, BOLD, BLACK };
enum class Align { LEFT, CENTRE, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextStyle {
    /// The font's em; capitals are about two thirds of it.
    float size = 32;
    FontWeight weight = FontWeight::BLACK;
    Align align = Align::CENTRE;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    bool wrap = false;
    /// Makes the letters smaller until the text fits its box.
    bool shrink = true;
    /// False draws tags as they stand: for words that come from outside the game.
    bool rich = true;
    /// A line that is still too wide for its box once it has shrunk a little is cut short, and ends in an ellipsis:
    /// for words from outside the game, which can be any length. Not for wrapped texts: there a word that cannot fit
    /// on a line at any size is broken.
    bool ellipsis = false;
    /// Both as parts of the size.
    float lineHeight = 1.15f;
    float letterSpacing = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a box. Laying out again reuses the memory.
class TextLayout {
public:
    /// A letter, or an icon that stands in the line.
    struct Mark {
        const Glyph* glyph = nullptr;
        const Icon* icon = nullptr;
        /// Where it is drawn from: where it starts on the baseline, moved by `offset`.
        Vec2 position{0};
        /// In ems.
        float advance = 0;
        Vec2 offset{0};
        /// The first character that it draws, and that character's place in the text. A letter and the marks on it
        /// share the place, and are never parted by a line break.
        char32_t character = 0;
        size_t cluster = 0;
        /// Odd reads right to left.
        std::uint8_t level = 0;
    };

    /// An icon's side, in ems.
    static constexpr float ICON_SIZE = 1.05f;

    /// A box without an area only gives the point that the text is aligned to.
    void LayOut(std::string_view text, const TextStyle& style, const Rect& box);

    const std::vector<Mark>& Marks() const { return m_Marks; }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }
    /// After shrinking.
    float FontSize() const { return m_FontSize; }
    float CapHeight() const { return m_CapHeight * m_FontSize; }
    Vec2 Size() const { return m_Extent * m_FontSize; }

private:
    struct Line {
        size_t first, end;
        float width;
    };

    void Parse(std::string_view text, const TextStyle& style);
    /// Takes the characters and the icons of the text.
    void Decode(std::string_view text, const TextStyle& style);
    /// The face of each character, a face that holds it; null for an icon and for what no face holds.
    void ChooseFaces(const TextStyle& style);
    /// A mark that the face of its letter lacks comes from a face that holds it, and the letter with it when that
    /// face holds the letter too.
    void MoveCluster(size_t mark, const TextStyle& style);
    void Shape(const TextStyle& style);
    /// Shrinks the letters until the text fits its box, or as far as they may.
    void Fit(const Rect& box, const TextStyle& style, bool breakWords);
    /// Keeps what fits in `maxWidth`, in ems, with an ellipsis after it.
    void Cut(float maxWidth, const TextStyle& style);
    void BreakLines(float maxWidth, float lineHeight, bool breakWords = false);
    void Balance(float lineHeight, bool breakWords);
    void Place(const TextStyle& style, const Rect& box);

    std::vector<Mark> m_Marks;
    std::vector<Line> m_Lines;
    /// The marks as shaped, before any ellipsis, and what they were shaped from.
    std::vector<Mark> m_ShapedMarks;
    std::string m_ShapedText;
    TextStyle m_ShapedStyle;
    bool m_bShaped = false;
    // What the text is made of, in its order: an icon stands in as U+FFFC.
    std::vector<char32_t> m_Characters;
    std::vector<char32_t> m_Drawn;
    std::vector<bool> m_IsIcon;
    std::vector<const Icon*> m_Icons;
    std::vector<Font*> m_Faces;
    std::vector<Shaper::Shaped> m_Shaped;
    std::vector<std::uint8_t> m_Levels;
    std::uint8_t m_OwnLevel = 0;
    std::vector<std::uint8_t> m_LineLevels;
    std::vector<size_t> m_Order;
    float m_FontSize = 0;
    // In ems.
    float m_CapHeight = 0;
    Vec2 m_Extent{0};
};

} // namespace engine
