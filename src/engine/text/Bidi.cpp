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
