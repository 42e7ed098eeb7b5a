#include "platform/formats/Texts.h"

#include "platform/formats/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::size_t MAX_QUOTED_BYTES = 100;

constexpr unsigned char CONTINUATION_MASK = 0xc0;
constexpr unsigned char CONTINUATION = 0x80;

bool IsContinuation(unsigned char byte) {
    return (byte & CONTINUATION_MASK) == CONTINUATION;
}

/// The length of the character that starts `text`, or 0 when no well-formed one does.
std::size_t CharacterLength(std::string_view text) {
    // By first byte: the length, and the range that the second byte must fall in, which rules out long forms,
    // surrogates and what lies above U+10FFFF.
    struct Form {
        unsigned char first, last;
        std::size_t length;
        unsigned char secondFirst, secondLast;
    };
    static constexpr std::array<Form, 9> FORMS = {{
        {0x00, 0x7f, 1, 0, 0xff},
        {0xc2, 0xdf, 2, 0x80, 0xbf},
        {0xe0, 0xe0, 3, 0xa0, 0xbf},
        {0xe1, 0xec, 3, 0x80, 0xbf},
        {0xed, 0xed, 3, 0x80, 0x9f},
        {0xee, 0xef, 3, 0x80, 0xbf},
        {0xf0, 0xf0, 4, 0x90, 0xbf},
        {0xf1, 0xf3, 4, 0x80, 0xbf},
        {0xf4, 0xf4, 4, 0x80, 0x8f},
    }};
    const auto first = static_cast<unsigned char>(text[0]);
    const auto* form =
        std::ranges::find_if(FORMS, [first](const Form& f) { return first >= f.first && first <= f.last; });
    if (form == FORMS.end() || text.size() < form->length)
        return 0;
    if (form->length == 1)
        return 1;
    const auto second = static_cast<unsigned char>(text[1]);
    const bool restFit = std::ranges::all_of(
        text.substr(2, form->length - 2), [](char byte) { return IsContinuation(static_cast<unsigned char>(byte)); });
    return second >= form->secondFirst && second <= form->secondLast && restFit ? form->length : 0;
}

/// The code point of one well-formed character.
char32_t CodePoint(std::string_view character) {
    static constexpr std::array<unsigned char, 5> LEAD_BITS = {0, 0x7f, 0x1f, 0x0f, 0x07};
    constexpr unsigned char CONTINUATION_BITS = 0x3f;
    constexpr int BITS_PER_CONTINUATION = 6;
    char32_t point = static_cast<unsigned char>(character[0]) & LEAD_BITS.at(character.size());
    for (const char byte : character.substr(1))
        point = (point << BITS_PER_CONTINUATION) | (static_cast<unsigned char>(byte) & CONTINUATION_BITS);
    return point;
}

enum class eNameCharacter { SHOWN, BLANK, JOINER, DROPPED };

/// What becomes of a character in a name. Line breaks and controls would split the row and the log line; the rest
/// show nothing, and would let a name look empty, run backwards or pass for another.
eNameCharacter KindInName(char32_t point) {
    struct Range {
        char32_t first, last;
        eNameCharacter kind;
    };
    using enum eNameCharacter;
    static constexpr std::array<Range, 18> RANGES = {{
        {0x0000, 0x0020, BLANK},   // controls, and the space
        {0x007f, 0x00a0, BLANK},   // delete, the C1 controls, and the no-break space
        {0x00ad, 0x00ad, DROPPED}, // soft hyphen
        {0x061c, 0x061c, DROPPED}, // Arabic letter mark
        {0x1680, 0x1680, BLANK},
        {0x180e, 0x180e, DROPPED}, // Mongolian vowel separator
        {0x2000, 0x200a, BLANK},
        {0x200b, 0x200b, DROPPED}, // zero-width space
        {0x200c, 0x200d, JOINER},  // they shape Arabic, Indic scripts and emoji
        {0x200e, 0x200f, DROPPED}, // left-to-right and right-to-left marks
        {0x2028, 0x2029, BLANK},   // line and paragraph separators
        {0x202a, 0x202e, DROPPED}, // embeddings and overrides
        {0x202f, 0x202f, BLANK},
        {0x205f, 0x205f, BLANK},
        {0x2060, 0x206f, DROPPED}, // word joiner, invisible operators, isolates, old controls
        {0x3000, 0x3000, BLANK},
        {0xfeff, 0xfeff, DROPPED}, // zero-width no-break space
        {0xfff9, 0xfffb, DROPPED}, // annotation marks
    }};
    const auto* range =
        std::ranges::find_if(RANGES, [point](const Range& r) { return point >= r.first && point <= r.last; });
    return range == RANGES.end() ? SHOWN : range->kind;
}

/// Escaped as JSON, and cut after its first hundred bytes or so, with its whole length said.
std::string Escaped(std::string_view text, bool quoted) {
    std::size_t cut = std::min(text.size(), MAX_QUOTED_BYTES);
    while (cut > 0 && cut < text.size() && IsContinuation(static_cast<unsigned char>(text[cut])))
        --cut;
    std::string escaped = WriteJson(std::string(text.substr(0, cut)));
    if (!quoted)
        escaped = escaped.substr(1, escaped.size() - 2);
    return cut == text.size() ? escaped : fmt::format("{}... ({} bytes)", escaped, text.size());
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return lower;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

bool HasControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char character) { return character < ' ' || character == '\x7f'; });
}

std::string OneLineName(std::string_view name) {
    std::string line;
    bool blankOwed = false;
    std::string joiners;
    while (!name.empty()) {
        const std::size_t length = CharacterLength(name);
        const std::string_view character = name.substr(0, std::max<std::size_t>(length, 1));
        name.remove_prefix(character.size());
        switch (length == 0 ? eNameCharacter::DROPPED : KindInName(CodePoint(character))) {
        case eNameCharacter::SHOWN:
            line += blankOwed ? std::string_view(" ") : std::string_view(joiners);
            line += character;
            blankOwed = false;
            joiners.clear();
            break;
        case eNameCharacter::BLANK:
            blankOwed = !line.empty();
            joiners.clear();
            break;
        case eNameCharacter::JOINER:
            if (!line.empty() && !blankOwed)
                joiners += character;
            break;
        case eNameCharacter::DROPPED:
            break;
        }
    }
    return line;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = CharacterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string Quoted(std::string_view text) {
    return Escaped(text, true);
}

std::string Capped(std::string_view text) {
    return Escaped(text, false);
}

} // namespace platform
