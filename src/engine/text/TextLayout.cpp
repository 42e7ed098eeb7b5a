#include "engine/text/TextLayout.h"

#include "engine/core/Assets.h"
#include "engine/text/Bidi.h"
#include "engine/text/Font.h"
#include "engine/ui/Icons.h"

#include <harfbuzz/hb.h>
#include <nlohmann/json.hpp>

#include <array>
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
/// What an icon stands in the text as, for the reading order.
constexpr char32_t OBJECT = U'\ufffc';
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
    // A character written longer than it needs to be, a half of a UTF-16 pair or one past Unicode's last is as
    // broken as a lost byte: a font would draw it as a box, or as a letter it hides, such as a slash.
    constexpr std::array<char32_t, LONGEST + 1> LEAST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xd800 && character <= 0xdfff;
    if (character < LEAST_OF_LENGTH[static_cast<size_t>(length)] || surrogate || character > 0x10ffff)
        return '?';
    return character;
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

bool IsMark(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

/// Joiners, variation selectors and direction marks: they change how their neighbours are drawn, and are never
/// drawn themselves, so they go with the face of the character before them.
bool IsInvisible(char32_t character) {
    constexpr std::array<std::pair<char32_t, char32_t>, 9> INVISIBLE{{
        {0x00ad, 0x00ad},
        {0x034f, 0x034f},
        {0x061c, 0x061c},
        {0x180b, 0x180f},
        {0x200b, 0x200f},
        {0x202a, 0x202e},
        {0x2060, 0x206f},
        {0xfe00, 0xfe0f},
        {0xe0000, 0xe0fff},
    }};
    return character == 0xfeff || std::ranges::any_of(INVISIBLE, [character](const auto& range) {
               return character >= range.first && character <= range.second;
           });
}

/// 0, a half or 1, for an alignment whose members run from one side over the middle to the other.
template <class Alignment>
float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

void TextLayout::LayOut(std::string_view text, const TextStyle& style, const Rect& box) {
    // A text laid out again in another box, as a page grows in, keeps its shapes.
    const bool sameShapes = m_bShaped && text == m_ShapedText && style.weight == m_ShapedStyle.weight &&
                            style.rich == m_ShapedStyle.rich && style.letterSpacing == m_ShapedStyle.letterSpacing;
    if (!sameShapes) {
        Parse(text, style);
        m_ShapedText.assign(text);
        m_ShapedStyle = style;
        m_bShaped = true;
    }
    m_Marks = m_ShapedMarks;
    const bool bounded = !box.IsEmpty();
    const bool cuts = bounded && style.ellipsis && !style.wrap;
    Fit(box, style, false);
    // A word that is too wide for a line at any size is broken, at the largest size at which the text then fits.
    const bool breaksWords = bounded && style.wrap && Size().x > box.Width();
    if (breaksWords)
        Fit(box, style, true);
    if (cuts && Size().x > box.Width()) {
        Cut(box.Width() / m_FontSize, style);
        BreakLines(std::numeric_limits<float>::max(), style.lineHeight);
    }
    if (style.wrap && style.align == Align::CENTRE)
        Balance(style.lineHeight, breaksWords);
    Place(style, box);
}

void TextLayout::Fit(const Rect& box, const TextStyle& style, bool breakWords) {
    const bool bounded = !box.IsEmpty();
    const bool cuts = bounded && style.ellipsis && !style.wrap;
    const float leastSize = style.size * (cuts ? LEAST_SIZE_BEFORE_CUTTING : LEAST_SIZE);
    for (m_FontSize = style.size;; m_FontSize *= SHRINK_STEP) {
        const bool wraps = bounded && style.wrap;
        BreakLines(wraps ? box.Width() / m_FontSize : std::numeric_limits<float>::max(), style.lineHeight, breakWords);
        const bool fits = Size().x <= box.Width() && Size().y <= box.Height();
        if (fits || !bounded || !style.shrink || m_FontSize <= leastSize)
            break;
    }
}

void TextLayout::Parse(std::string_view text, const TextStyle& style) {
    m_CapHeight = Font::Get(style.weight).CapHeight();
    Decode(text, style);
    ChooseFaces(style);
    m_OwnLevel = Bidi::Levels(m_Characters, m_Levels);
    Shape(style);
}

void TextLayout::Decode(std::string_view text, const TextStyle& style) {
    m_Characters.clear();
    m_Drawn.clear();
    m_IsIcon.clear();
    m_Icons.clear();
    while (!text.empty()) {
        const std::string* sprite = style.rich ? TakeSprite(text) : nullptr;
        const bool icon = sprite && sprite->size() > 1;
        const char32_t character = icon     ? OBJECT
                                   : sprite ? static_cast<char32_t>(sprite->front())
                                            : TakeCharacter(text);
        m_Characters.push_back(character);
        m_Drawn.push_back(icon ? OBJECT : DrawnAs(character));
        m_IsIcon.push_back(icon);
        m_Icons.push_back(icon ? Icons::Find(*sprite) : nullptr);
    }
}

void TextLayout::ChooseFaces(const TextStyle& style) {
    Font& own = Font::Get(style.weight);
    m_Faces.assign(m_Drawn.size(), nullptr);
    for (size_t i = 0; i < m_Drawn.size(); ++i) {
        if (m_IsIcon[i])
            continue;
        const char32_t character = m_Drawn[i];
        Font* before = i > 0 ? m_Faces[i - 1] : nullptr;
        if (IsInvisible(character))
            m_Faces[i] = before ? before : &own;
        // A mark sits best on its letter when both come from one face.
        else if (IsMark(character) && before && before->Holds(character))
            m_Faces[i] = before;
        else if (IsMark(character) && i > 0)
            MoveCluster(i, style);
        else if (own.Holds(character))
            m_Faces[i] = &own;
        else
            m_Faces[i] = Font::Fallback(style.weight, character);
    }
}

void TextLayout::MoveCluster(size_t mark, const TextStyle& style) {
    Font* face = Font::Fallback(style.weight, m_Drawn[mark]);
    m_Faces[mark] = face;
    size_t letter = mark;
    while (letter > 0 && IsMark(m_Drawn[letter - 1]) && !m_IsIcon[letter - 1])
        --letter;
    if (letter == 0 || m_IsIcon[letter - 1] || !face)
        return;
    --letter;
    for (size_t i = letter; i < mark; ++i)
        if (!face->Holds(m_Drawn[i]))
            return;
    std::fill(m_Faces.begin() + static_cast<std::ptrdiff_t>(letter),
              m_Faces.begin() + static_cast<std::ptrdiff_t>(mark), face);
}

void TextLayout::Shape(const TextStyle& style) {
    Font& own = Font::Get(style.weight);
    std::vector<Mark>& marks = m_ShapedMarks;
    marks.clear();
    const auto addBox = [&](size_t at) {
        const Glyph& box = own.Box();
        marks.push_back({.glyph = &box,
                         .advance = box.advance + style.letterSpacing,
                         .character = m_Characters[at],
                         .cluster = at,
                         .level = m_Levels[at]});
    };
    for (size_t first = 0; first < m_Drawn.size();) {
        const std::uint8_t level = m_Levels[first];
        if (m_IsIcon[first]) {
            marks.push_back({.icon = m_Icons[first], .advance = ICON_SIZE, .cluster = first, .level = level});
            ++first;
            continue;
        }
        Font* face = m_Faces[first];
        if (!face) {
            addBox(first++);
            continue;
        }
        size_t end = first + 1;
        while (end < m_Drawn.size() && !m_IsIcon[end] && m_Faces[end] == face && m_Levels[end] == level)
            ++end;
        const bool ownFace = face == &own;
        m_Shaped.clear();
        Shaper::Shape(*face, m_Drawn, first, end, level % 2 == 1, ownFace, m_Shaped);
        // The run's last letter, which the next is kerned to: a mark between them takes no part.
        std::optional<size_t> letter;
        for (const Shaper::Shaped& shaped : m_Shaped) {
            if (shaped.index == 0) {
                addBox(shaped.cluster);
                letter = marks.size() - 1;
                continue;
            }
            const Glyph& glyph = face->GetGlyphAt(shaped.index);
            const char32_t character = m_Characters[shaped.cluster];
            // Digits keep their places, or a running score would jitter. The hole is closed after the marks on the
            // letter, so that they stay on it.
            const bool kerned =
                ownFace && letter && shaped.advance > 0 && !IsDigit(character) && !IsDigit(marks[*letter].character);
            if (kerned)
                marks.back().advance += Font::Kerning(*marks[*letter].glyph, glyph);
            if (shaped.advance > 0)
                letter = marks.size();
            marks.push_back({.glyph = &glyph,
                             .advance = shaped.advance + (shaped.advance > 0 ? style.letterSpacing : 0),
                             .offset = shaped.offset,
                             .character = character,
                             .cluster = shaped.cluster,
                             .level = level});
        }
        first = end;
    }
}

void TextLayout::Cut(float maxWidth, const TextStyle& style) {
    const Glyph& ellipsis = Font::Get(style.weight).GetGlyph(ELLIPSIS);
    const float room = maxWidth - ellipsis.advance - style.letterSpacing;
    size_t kept = 0;
    for (float width = 0; kept < m_Marks.size() && width + m_Marks[kept].advance <= room; ++kept)
        width += m_Marks[kept].advance;
    // A letter keeps its marks, or loses them with itself.
    while (kept > 0 && kept < m_Marks.size() && m_Marks[kept].cluster == m_Marks[kept - 1].cluster)
        --kept;
    // A line break counts as a space here, and a space before the ellipsis would only look like a gap.
    while (kept > 0 && (m_Marks[kept - 1].character == ' ' || m_Marks[kept - 1].character == '\n'))
        --kept;
    m_Marks.resize(kept);
    // It ends the text as it is read, on the left of a right-to-left one.
    m_Marks.push_back({.glyph = &ellipsis,
                       .advance = ellipsis.advance + style.letterSpacing,
                       .character = ELLIPSIS,
                       .cluster = m_Characters.size(),
                       .level = m_OwnLevel});
}

void TextLayout::BreakLines(float maxWidth, float lineHeight, bool breakWords) {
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
        } else if (breakWords && line.width > maxWidth && i > line.first && mark.cluster != m_Marks[i - 1].cluster) {
            // The word goes on on the next line, from this letter.
            m_Lines.push_back({line.first, i, line.width - mark.advance});
            line = {i, 0, mark.advance};
        }
    }
    m_Lines.push_back({line.first, m_Marks.size(), line.width});
    m_Extent = {std::ranges::max(m_Lines, {}, &Line::width).width,
                m_CapHeight + lineHeight * static_cast<float>(m_Lines.size() - 1)};
}

// A centred text looks best with lines of about one length, and no word left alone on the last.
void TextLayout::Balance(float lineHeight, bool breakWords) {
    const size_t count = m_Lines.size();
    float narrowest = m_Extent.x;
    for (float width = narrowest - BALANCE_STEP; count > 1 && width > 0; width -= BALANCE_STEP) {
        BreakLines(width, lineHeight, breakWords);
        if (m_Lines.size() > count)
            break;
        narrowest = width;
    }
    BreakLines(narrowest, lineHeight, breakWords);
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
    float baseline = box.max.y - (box.Height() - Size().y) * Share(style.verticalAlign) - CapHeight();
    for (const Line& line : m_Lines) {
        float x = box.min.x + (box.Width() - line.width * m_FontSize) * Share(style.align);
        m_LineLevels.clear();
        for (size_t i = line.first; i < line.end; ++i)
            m_LineLevels.push_back(m_Marks[i].level);
        Bidi::VisualOrder(m_LineLevels, m_Order);
        for (const size_t place : m_Order) {
            Mark& mark = m_Marks[line.first + place];
            mark.position = Vec2(x, baseline) + mark.offset * m_FontSize;
            x += mark.advance * m_FontSize;
        }
        baseline -= style.lineHeight * m_FontSize;
    }
}

} // namespace engine
