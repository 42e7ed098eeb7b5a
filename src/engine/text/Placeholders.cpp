/*
 * Copies a template onto the end of a string byte by byte, putting in a value wherever a
 * placeholder starts at the front of what is left.
 */
#include "engine/text/Placeholders.h"

#include <algorithm>
#include <iterator>

namespace engine {

void FillPlaceholders(std::string& out, std::string_view text, fmt::format_args args) {
    constexpr size_t LENGTH = 3;
    while (!text.empty()) {
        const bool placeholder =
            text.size() >= LENGTH && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
        // Only these three characters reach fmt, and only with a matching argument, so a stray
        // brace or a missing argument does not make it throw.
        if (placeholder && args.get(text[1] - '0')) {
            fmt::vformat_to(std::back_inserter(out), text.substr(0, LENGTH), args);
            text.remove_prefix(LENGTH);
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
}

int FillNamedPlaceholders(std::string& out, std::string_view text, std::span<const NamedPlaceholder> placeholders) {
    int unfilled = 0;
    while (!text.empty()) {
        // An empty placeholder would match everywhere and remove nothing, so the loop would never
        // end. Of several that match, the first in the list wins.
        const auto found = std::ranges::find_if(placeholders, [text](const NamedPlaceholder& placeholder) {
            return !placeholder.m_Placeholder.empty() && text.starts_with(placeholder.m_Placeholder);
        });
        if (found == placeholders.end()) {
            out += text.front();
            text.remove_prefix(1);
            continue;
        }
        out += found->m_Value.value_or(found->m_Placeholder);
        unfilled += found->m_Value ? 0 : 1;
        text.remove_prefix(found->m_Placeholder.size());
    }
    return unfilled;
}

} // namespace engine
