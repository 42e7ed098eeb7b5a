#include "platform/formats/XmlDocument.h"

#include "platform/formats/Texts.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

/// Every look-up by name walks the nodes, and a set is read by some hundreds of them in one frame.
constexpr int MAX_NODES = 10'000;

struct SizeCheck final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() <= XmlDocument::MAX_DEPTH && ++m_Nodes <= MAX_NODES; }

    int m_Nodes = 0;
};

/// The code point of the character reference that starts `text`, such as "&#233;" or "&#xE9;", and its length.
/// Anything past U+10FFFF reads as 0x110000.
std::optional<std::pair<char32_t, std::size_t>> CharacterReference(std::string_view text) {
    constexpr char32_t BEYOND = 0x110000;
    const bool hex = text.starts_with("&#x");
    if (!text.starts_with("&#"))
        return std::nullopt;
    const std::size_t digits = hex ? 3 : 2;
    char32_t code = 0;
    std::size_t at = digits;
    for (; at < text.size() && text[at] != ';'; ++at) {
        const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        const bool decimal = digit >= '0' && digit <= '9';
        if (!decimal && !(hex && digit >= 'a' && digit <= 'f'))
            return std::nullopt;
        const auto value = static_cast<char32_t>(decimal ? digit - '0' : digit - 'a' + 10);
        code = std::min<char32_t>(BEYOND, code * (hex ? 16 : 10) + value);
    }
    if (at == digits || at == text.size())
        return std::nullopt;
    return std::pair(code, at + 1);
}

/// What a document may hold: tab, the line breaks and everything from the space up, but for the other controls,
/// surrogates and noncharacters. Those are no text: a page would draw them as question marks.
bool IsXmlCharacter(char32_t code) {
    struct Range {
        char32_t first, last;
    };
    static constexpr std::array<Range, 4> REFUSED = {{
        {0x007f, 0x009f}, // delete and the C1 controls
        {0xd800, 0xdfff}, // surrogates
        {0xfdd0, 0xfdef}, // noncharacters
        {0x110000, 0xffffffff},
    }};
    // The last two of every plane are noncharacters too.
    constexpr char32_t PLANE_END = 0xfffe;
    if (code < ' ')
        return code == '\t' || code == '\n' || code == '\r';
    return (code & PLANE_END) != PLANE_END && std::ranges::none_of(REFUSED, [code](const Range& range) {
               return code >= range.first && code <= range.last;
           });
}

/// Throws for a character that `IsXmlCharacter` refuses, written as it is. The reader takes them as they come.
void CheckRawCharacters(std::string_view text) {
    constexpr int PAYLOAD_BITS = 6;
    constexpr unsigned char PAYLOAD = 0x3f;
    constexpr unsigned char ASCII_END = 0x80;
    // The text has been found to be UTF-8, so each lead byte says how long its character is.
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const int length = lead < ASCII_END ? 1 : std::countl_one(lead);
        char32_t code = lead < ASCII_END ? lead : lead & (0x7f >> length);
        for (const char byte : text.substr(1, length - 1))
            code = code << PAYLOAD_BITS | (static_cast<unsigned char>(byte) & PAYLOAD);
        text.remove_prefix(std::min<std::size_t>(length, text.size()));
        if (!IsXmlCharacter(code))
            throw std::runtime_error(
                fmt::format("Malformed XML: it holds U+{:04X}, a control character or a noncharacter",
                            static_cast<unsigned>(code)));
    }
}

void AppendUtf8(std::string& text, char32_t code) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        text += byte(code);
    } else if (code < 0x800) {
        text += byte(0xc0 | (code >> 6));
        text += byte(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += byte(0xe0 | (code >> 12));
        text += byte(0x80 | ((code >> 6) & 0x3f));
        text += byte(0x80 | (code & 0x3f));
    } else {
        text += byte(0xf0 | (code >> 18));
        text += byte(0x80 | ((code >> 12) & 0x3f));
        text += byte(0x80 | ((code >> 6) & 0x3f));
        text += byte(0x80 | (code & 0x3f));
    }
}

/// A text or an attribute value with its references expanded. A character reference may name a surrogate, a number
/// past U+10FFFF or U+0000, which no text can hold: UTF-8 has no bytes for the first two, and the last would end the
/// value early. Nor may it name what a document may not hold as it is. Throws for those. Anything that is not a
/// reference stays as it is, as the reader would leave it.
std::string Expanded(std::string_view raw) {
    static constexpr std::array<std::pair<std::string_view, char>, 5> NAMED = {
        {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}}};
    std::string text;
    for (std::size_t at = raw.find('&'); !raw.empty(); at = raw.find('&')) {
        text.append(raw.substr(0, at));
        if (at == std::string_view::npos)
            break;
        raw.remove_prefix(at);
        const auto* named =
            std::ranges::find_if(NAMED, [raw](const auto& entity) { return raw.starts_with(entity.first); });
        std::size_t length = 1;
        if (named != NAMED.end()) {
            text += named->second;
            length = named->first.size();
        } else if (const auto reference = CharacterReference(raw)) {
            const char32_t code = reference->first;
            if (!IsXmlCharacter(code))
                throw std::runtime_error("Malformed XML: the reference " + Quoted(raw.substr(0, reference->second)) +
                                         " names no character that a text can hold");
            AppendUtf8(text, code);
            length = reference->second;
        } else {
            text += '&';
        }
        raw.remove_prefix(length);
    }
    return text;
}

/// Expands every reference where the reader would, so that each value is checked before anything reads it.
struct ReferenceExpansion final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        try {
            if (node.type() == pugi::node_pcdata && std::strchr(node.value(), '&'))
                node.set_value(Expanded(node.value()).c_str());
            for (pugi::xml_attribute attribute : node.attributes()) {
                if (std::strchr(attribute.value(), '&'))
                    attribute.set_value(Expanded(attribute.value()).c_str());
            }
            return true;
        } catch (const std::runtime_error& error) {
            m_Problem = error.what();
            return false;
        }
    }

    std::string m_Problem;
};

} // namespace

XmlDocument::XmlDocument() : m_Document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

void XmlDocument::Load(std::string_view text) {
    // The reader takes bytes as they come, and a text that is not UTF-8 would reach the screen as question marks.
    if (!IsUtf8(text))
        throw std::runtime_error("Malformed XML: it is not UTF-8");
    CheckRawCharacters(text);
    auto loaded = std::make_unique<pugi::xml_document>();
    // References are expanded here, once the text has been read, rather than by the reader, which would write any
    // number it was given as bytes.
    const pugi::xml_parse_result result =
        loaded->load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_escapes, pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error(std::string("Malformed XML: ") + result.description());
    if (SizeCheck check; !loaded->traverse(check))
        throw std::runtime_error("The XML nests too deeply or has too many nodes");
    if (ReferenceExpansion expansion; !loaded->traverse(expansion))
        throw std::runtime_error(expansion.m_Problem);
    m_Document = std::move(loaded);
}

XmlNode XmlDocument::Root() const {
    return XmlNode(m_Document->internal_object());
}

std::string XmlDocument::ToText() const {
    std::ostringstream text;
    m_Document->save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

} // namespace platform
