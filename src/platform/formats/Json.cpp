#include "platform/formats/Json.h"

#include "platform/formats/Numbers.h"

#include <bit>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// What building a document costs, counted in comparisons of two keys. The limit is about a frame's worth: one object
// of 2000 keys, or 100,000 values.
constexpr int VALUE_COST = 20;
constexpr int MAX_COST = 2'100'000;

/// An array or object whose end has not been reached.
struct OpenValue {
    int valuesBefore = 0;
    unsigned keys = 0;
};

/// An ordered object compares a new key with all before it, and copies all that it holds each time it doubles.
int CostOfKey(OpenValue& object, int values) {
    const unsigned before = object.keys++;
    return static_cast<int>(before) + (std::has_single_bit(before) ? (values - object.valuesBefore) * VALUE_COST : 0);
}

/// Measures the text before any of it is built, so that a hostile document costs one pass and no memory.
bool IsWithinLimits(std::string_view text) {
    std::vector<OpenValue> open(1);
    int values = 0;
    int keysCost = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\' ? 1 : 0;
        else if (character == '[' || character == '{')
            open.push_back({values++});
        else if (character == ']' || character == '}')
            open.pop_back();
        else if (character == ',')
            ++values;
        else if (character == ':')
            keysCost += CostOfKey(open.back(), values);

        const int depth = static_cast<int>(open.size()) - 1;
        if (depth < 0 || depth > MAX_JSON_DEPTH || values * VALUE_COST + keysCost > MAX_COST)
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
