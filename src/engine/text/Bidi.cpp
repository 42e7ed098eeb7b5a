#include "engine/text/Bidi.h"

#include <harfbuzz/hb.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace engine {
namespace {

enum class eKind : std::uint8_t { LEFT, RIGHT, NUMBER, MARK, NEUTRAL };

/// Hebrew, Arabic, Syriac, Thaana, N'Ko and their presentation forms, and the right-to-left scripts beyond.
constexpr std::array<std::pair<char32_t, char32_t>, 5> RIGHT_TO_LEFT{{
    {0x0590, 0x08ff},
    {0xfb1d, 0xfdff},
    {0xfe70, 0xfeff},
    {0x10800, 0x10fff},
    {0x1e800, 0x1efff},
}};

eKind KindOf(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
        return eKind::NUMBER;
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return eKind::MARK;
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        return Bidi::IsRightToLeft(character) ? eKind::RIGHT : eKind::LEFT;
    default:
        // Arabic punctuation reads with its script.
        return Bidi::IsRightToLeft(character) ? eKind::RIGHT : eKind::NEUTRAL;
    }
}

/// What a neutral between two runs takes from them: numbers count as right to left there.
eKind Strength(eKind kind) {
    return kind == eKind::NUMBER ? eKind::RIGHT : kind;
}

/// The strong direction inside `kinds[open + 1, close)`: the text's own when any character there reads in it, else
/// the other one when any reads in that, else neutral.
eKind Inside(std::span<const std::uint8_t> kinds, size_t open, size_t close, eKind own) {
    eKind found = eKind::NEUTRAL;
    for (size_t i = open + 1; i < close; ++i) {
        const eKind kind = Strength(static_cast<eKind>(kinds[i]));
        if (kind == own)
            return own;
        if (kind == eKind::LEFT || kind == eKind::RIGHT)
            found = kind;
    }
    return found;
}

/// The strong direction nearest before `at`; the text's own at its start.
eKind Before(std::span<const std::uint8_t> kinds, size_t at, eKind own) {
    while (at-- > 0)
        if (const eKind kind = Strength(static_cast<eKind>(kinds[at])); kind == eKind::LEFT || kind == eKind::RIGHT)
            return kind;
    return own;
}

/// A pair of brackets reads in one direction, so that "(TLV)" in a Hebrew name stays whole: in the text's own when
/// what they hold reads in it, or when only the other direction is inside and the text before them reads in the
/// text's own; in the other direction when both inside and before read in it.
void PairBrackets(std::span<const char32_t> characters, std::span<std::uint8_t> kinds, eKind own) {
    // As deep as the bidirectional rules look; past that, brackets are left as any other punctuation.
    constexpr size_t DEEPEST = 63;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::array<size_t, DEEPEST> open{};
    size_t depth = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (static_cast<eKind>(kinds[i]) != eKind::NEUTRAL)
            continue;
        const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, characters[i]);
        if (category == HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION) {
            if (depth == DEEPEST)
                return;
            open[depth++] = i;
            continue;
        }
        if (category != HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION)
            continue;
        size_t match = depth;
        while (match > 0 && hb_unicode_mirroring(unicode, characters[open[match - 1]]) != characters[i])
            --match;
        if (match == 0)
            continue;
        depth = match - 1;
        const size_t opening = open[depth];
        eKind kind = Inside(kinds, opening, i, own);
        if (kind != own && kind != eKind::NEUTRAL && Before(kinds, opening, own) != kind)
            kind = own;
        if (kind != eKind::NEUTRAL)
            kinds[opening] = kinds[i] = static_cast<std::uint8_t>(kind);
    }
}

} // namespace

bool Bidi::IsRightToLeft(char32_t character) {
    return std::ranges::any_of(RIGHT_TO_LEFT, [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

std::uint8_t Bidi::Levels(std::span<const char32_t> characters, std::vector<std::uint8_t>& levels) {
    // The kinds are worked out in the levels' own memory, so that laying out again allocates nothing.
    levels.resize(characters.size());
    const auto kindAt = [&levels](size_t i) { return static_cast<eKind>(levels[i]); };
    const auto setKind = [&levels](size_t i, eKind kind) { levels[i] = static_cast<std::uint8_t>(kind); };
    std::ranges::transform(characters, levels.begin(), [](char32_t c) { return static_cast<std::uint8_t>(KindOf(c)); });
    eKind own = eKind::LEFT;
    for (size_t i = 0; i < levels.size(); ++i)
        if (kindAt(i) == eKind::LEFT || kindAt(i) == eKind::RIGHT) {
            own = kindAt(i);
            break;
        }

    // A mark goes with its letter; a number after left-to-right letters is part of their run.
    eKind before = own;
    eKind strong = own;
    for (size_t i = 0; i < levels.size(); ++i) {
        eKind kind = kindAt(i);
        if (kind == eKind::MARK)
            kind = before;
        if (kind == eKind::NUMBER && strong == eKind::LEFT)
            kind = eKind::LEFT;
        if (kind == eKind::LEFT || kind == eKind::RIGHT)
            strong = kind;
        setKind(i, before = kind);
    }
    PairBrackets(characters, levels, own);
    // Neutrals between runs of one direction read in it, and in the text's own elsewhere.
    for (size_t start = 0; start < levels.size();) {
        if (kindAt(start) != eKind::NEUTRAL) {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < levels.size() && kindAt(end) == eKind::NEUTRAL)
            ++end;
        const eKind left = start == 0 ? own : Strength(kindAt(start - 1));
        const eKind right = end == levels.size() ? own : Strength(kindAt(end));
        for (size_t i = start; i < end; ++i)
            setKind(i, left == right ? left : own);
        start = end;
    }

    const std::uint8_t base = own == eKind::RIGHT ? 1 : 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const eKind kind = kindAt(i);
        levels[i] = kind == eKind::NUMBER ? 2 : kind == eKind::RIGHT ? 1 : base == 1 ? 2 : 0;
    }
    return base;
}

void Bidi::VisualOrder(std::span<const std::uint8_t> levels, std::vector<size_t>& order) {
    order.resize(levels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const std::uint8_t highest = levels.empty() ? 0 : std::ranges::max(levels);
    // From the highest level down, every run at or above it turns round.
    for (std::uint8_t level = highest; level >= 1; --level)
        for (size_t start = 0; start < order.size();) {
            if (levels[order[start]] < level) {
                ++start;
                continue;
            }
            size_t end = start;
            while (end < order.size() && levels[order[end]] >= level)
                ++end;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                         order.begin() + static_cast<std::ptrdiff_t>(end));
            start = end;
        }
}

} // namespace engine
