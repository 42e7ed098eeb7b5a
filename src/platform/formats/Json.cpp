#include "platform/formats/Json.h"

#include "platform/formats/Numbers.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// An ordered object compares each new key with all those before it. This allows one of about 2000 keys.
constexpr int MAX_KEY_COMPARISONS = 2'000'000;

/// Measures the text before any of it is built, so that a hostile document costs one pass and no memory.
bool IsWithinLimits(std::string_view text) {
    std::vector<int> keysOfOpenValues = {0};
    int comparisons = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\' ? 1 : 0;
        else if (character == '[' || character == '{')
            keysOfOpenValues.push_back(0);
        else if (character == ']' || character == '}')
            keysOfOpenValues.pop_back();
        else if (character == ':')
            comparisons += keysOfOpenValues.back()++;
        const int depth = static_cast<int>(keysOfOpenValues.size()) - 1;
        if (depth < 0 || depth > MAX_JSON_DEPTH || comparisons > MAX_KEY_COMPARISONS)
            return false;
    }
    return true;
}

} // namespace

Json ParseJson(std::string_view text) {
    if (!IsWithinLimits(text))
        return nullptr;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return nullptr;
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
