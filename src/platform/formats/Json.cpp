#include "platform/formats/Json.h"

#include "platform/formats/Numbers.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// Measures the text before any of it is built, so that a hostile document costs one pass and no memory.
bool IsWithinLimits(std::string_view text) {
    int depth = 0;
    int keys = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_JSON_DEPTH; ++i) {
        const char character = text[i];
        if (character == '"') {
            inString = !inString;
        } else if (inString) {
            i += character == '\\' ? 1 : 0;
        } else if (character == '[' || character == '{') {
            ++depth;
        } else if (character == ']' || character == '}') {
            --depth;
        } else if (character == ':') {
            ++keys;
        }
    }
    return depth <= MAX_JSON_DEPTH && keys <= MAX_JSON_KEYS;
}

} // namespace

Json ParseJson(std::string_view text) {
    if (!IsWithinLimits(text)) {
        return nullptr;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return nullptr;
    }
    return value;
}

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& JsonMember(const Json& object, std::string_view key) {
    static const Json MISSING;
    const auto found = object.find(std::string(key));
    return found == object.end() ? MISSING : *found;
}

std::optional<std::int32_t> JsonInt(const Json& value) {
    return value.is_number_integer() ? ParseInt(value.dump()) : std::nullopt;
}

std::string JsonText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
}

} // namespace platform
