#include "engine/text/Placeholders.h"

#include <iterator>

namespace engine {

void FillPlaceholders(std::string& out, std::string_view text, fmt::format_args args) {
    constexpr size_t LENGTH = 3;
    while (!text.empty()) {
        const bool placeholder =
            text.size() >= LENGTH && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}';
        if (placeholder && args.get(text[1] - '0')) {
            fmt::vformat_to(std::back_inserter(out), text.substr(0, LENGTH), args);
            text.remove_prefix(LENGTH);
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
}

} // namespace engine
