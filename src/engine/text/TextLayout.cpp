#include "engine/text/TextLayout.h"

#include "engine/core/Assets.h"
#include "engine/text/Font.h"
#include "engine/ui/Icons.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <limits>

namespace engine {
namespace {

/// A backslash only ever stands between the two numbers of a count, where a slash is what people expect.
char32_t DrawnAs(char32_t character) {
    return character == '\n' ? ' ' : character == '\\' ? '/' : character;
}

constexpr std::string_view SPRITE_TAG = "<sprite=";
/// Each try at fitting a text leaves the letters this much of their size, down to a least share of it.
constexpr float SHRINK_STEP = 0.96f;
constexpr float LEAST_SIZE = 0.3f;
/// A text that may be cut shrinks only this far first, so that what is left of it can still be read.
constexpr float LEAST_SIZE_BEFORE_CUTTING = 0.75f;
constexpr char32_t ELLIPSIS = U'\u2026';
/// In ems.
constexpr float BALANCE_STEP = 0.5f;

/// What each "<sprite=n>" stands for: a single character, or the name of an icon.
struct Sprites final : Service {
    std::vector<std::string> names = Assets::ReadJson("text/sprites.json");
};

/// Takes a good tag off the front of the text; null when there is none.
const std::string* TakeSprite(std::string_view& text) {
    if (!text.starts_with(SPRITE_TAG))
        return nullptr;
    const std::vector<std::string>& names = Service::Get<Sprites>().names;
    const char* end = text.data() + text.size();
    size_t index = 0;
    const auto [next, error] = std::from_chars(text.data() + SPRITE_TAG.size(), end, index);
    if (error != std::errc() || next == end || *next != '>' || index >= names.size())
        return nullptr;
    text = {next + 1, end};
    return &names[index];
}

/// Takes one UTF-8 character off the front of the text; a broken one reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
    constexpr int PAYLOAD_BITS = 6;
    constexpr int LONGEST = 4;
    const auto take = [&text] { return static_cast<unsigned char>(std::exchange(text, text.substr(1)).front()); };
    const auto continues = [&text] { return !text.empty() && std::countl_one<unsigned char>(text.front()) == 1; };

    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 1 || length > LONGEST)
        return '?';
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (!continues())
            return '?';
        character = character << PAYLOAD_BITS | (take() & 0x3f);
    }
    return character;
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

/// 0, a half or 1, for an alignment whose members run from one side over the middle to the other.
template <class Alignment>
float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextLayout::LayOut(std::string_view text, const TextStyle& style, const Rect& box) {
    Parse(text, style);
    const bool bounded = !box.IsEmpty();
    const bool cuts = bounded && style.ellipsis && !style.wrap;
    const float leastSize = style.size * (cuts ? LEAST_SIZE_BEFORE_CUTTING : LEAST_SIZE);
    for (m_FontSize = style.size;; m_FontSize *= SHRINK_STEP) {
        const bool wraps = bounded && style.wrap;
        BreakLines(wraps ? box.Width() / m_FontSize : std::numeric_limits<float>::max(), style.lineHeight);
        const bool fits = Size().x <= box.Width() && Size().y <= box.Height();
        if (fits || !bounded || !style.shrink || m_FontSize <= leastSize)
            break;
    }
    if (cuts && Size().x > box.Width()) {
        Cut(box.Width() / m_FontSize, style);
        BreakLines(std::numeric_limits<float>::max(), style.lineHeight);
    }
    if (style.wrap && style.align == Align::CENTRE)
        Balance(style.lineHeight);
    Place(style, box);
}

void TextLayout::Parse(std::string_view text, const TextStyle& style) {
    Font& font = Font::Get(style.weight);
    m_CapHeight = font.CapHeight();
    m_Marks.clear();
    while (!text.empty()) {
        const std::string* sprite = style.rich ? TakeSprite(text) : nullptr;
        if (sprite && sprite->size() > 1) {
            m_Marks.push_back({.icon = Icons::Find(*sprite), .advance = ICON_SIZE});
            continue;
        }
        const char32_t character = sprite ? static_cast<char32_t>(sprite->front()) : TakeCharacter(text);
        const Glyph& glyph = font.GetGlyph(DrawnAs(character));
        // Digits keep their places, or a running score would jitter.
        if (!m_Marks.empty() && m_Marks.back().glyph && !IsDigit(character) && !IsDigit(m_Marks.back().character))
            m_Marks.back().advance += Font::Kerning(*m_Marks.back().glyph, glyph);
        m_Marks.push_back({.glyph = &glyph, .advance = glyph.advance + style.letterSpacing, .character = character});
    }
}

void TextLayout::Cut(float maxWidth, const TextStyle& style) {
    const Glyph& ellipsis = Font::Get(style.weight).GetGlyph(ELLIPSIS);
    const float room = maxWidth - ellipsis.advance - style.letterSpacing;
    size_t kept = 0;
    for (float width = 0; kept < m_Marks.size() && width + m_Marks[kept].advance <= room; ++kept)
        width += m_Marks[kept].advance;
    // A line break counts as a space here, and a space before the ellipsis would only look like a gap.
    while (kept > 0 && (m_Marks[kept - 1].character == ' ' || m_Marks[kept - 1].character == '\n'))
        --kept;
    m_Marks.resize(kept);
    m_Marks.push_back({.glyph = &ellipsis, .advance = ellipsis.advance + style.letterSpacing, .character = ELLIPSIS});
}

void TextLayout::BreakLines(float maxWidth, float lineHeight) {
    m_Lines.clear();
    Line line{0, 0, 0};
    // The line as it would be if it ended at its last space.
    std::optional<Line> upToSpace;
    for (size_t i = 0; i < m_Marks.size(); ++i) {
        const Mark& mark = m_Marks[i];
        if (mark.character == ' ' || mark.character == '\n')
            upToSpace = {line.first, i, line.width};
        line.width += mark.advance;
        if (upToSpace && (mark.character == '\n' || line.width > maxWidth)) {
            m_Lines.push_back(*upToSpace);
            i = upToSpace->end;
            line = {i + 1, 0, 0};
            upToSpace.reset();
        }
    }
    m_Lines.push_back({line.first, m_Marks.size(), line.width});
    m_Extent = {std::ranges::max(m_Lines, {}, &Line::width).width,
                m_CapHeight + lineHeight * static_cast<float>(m_Lines.size() - 1)};
}

// A centred text looks best with lines of about one length, and no word left alone on the last.
void TextLayout::Balance(float lineHeight) {
    const size_t count = m_Lines.size();
    float narrowest = m_Extent.x;
    for (float width = narrowest - BALANCE_STEP; count > 1 && width > 0; width -= BALANCE_STEP) {
        BreakLines(width, lineHeight);
        if (m_Lines.size() > count)
            break;
        narrowest = width;
    }
    BreakLines(narrowest, lineHeight);
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
    float baseline = box.max.y - (box.Height() - Size().y) * Share(style.verticalAlign) - CapHeight();
    for (const Line& line : m_Lines) {
        float x = box.min.x + (box.Width() - line.width * m_FontSize) * Share(style.align);
        for (size_t i = line.first; i < line.end; ++i) {
            m_Marks[i].position = {x, baseline};
            x += m_Marks[i].advance * m_FontSize;
        }
        baseline -= style.lineHeight * m_FontSize;
    }
}

} // namespace engine
