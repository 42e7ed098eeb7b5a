#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Reading JSON that comes from outside the game. Include <nlohmann/json.hpp> in the source file that walks it.
namespace platform {

/// Objects keep their keys in document order.
using Json = nlohmann::ordered_json;

/// Deeper documents are refused, since copying or writing one recurses.
constexpr int MAX_JSON_DEPTH = 64;

/// Never throws: a text that is malformed, too deep, or too much to read in a frame gives null.
Json ParseJson(std::string_view text);
/// One JSON object, or null with the reason in `problem`: cut short, too deep, too large, not UTF-8, not JSON (where
/// and why, as the reader says) or not an object. The reason quotes none of the text.
Json ParseJsonObject(std::string_view text, std::string& problem);
/// Compact JSON text. Bytes that are not UTF-8 are replaced rather than refused.
std::string WriteJson(const Json& value);

/// The member of that name; null when it is missing or `object` is not an object.
const Json& JsonMember(const Json& object, std::string_view key);
/// A whole number that fits 32 bits; nothing for any other value.
std::optional<std::int32_t> JsonInt(const Json& value);
/// A text as it is; any other value as its JSON.
std::string JsonText(const Json& value);
/// What kind of value it is, in a few words for a log line, such as "a text" or "a list".
std::string_view JsonKind(const Json& value);

/// Says in the log that a value from a remote data set is not of the type that its reader wants, naming the set or
/// asset (`source`, such as `the set "adverts"`) and where in it the value is. A set is read again at every poll, so
/// the same line is written once in a launch.
void ReportMistyped(std::string_view source, std::string_view place, std::string_view given, std::string_view wanted,
                    std::string_view outcome);

/// Reads the members that a consumer wants from a JSON object of a remote data set. A member of the wrong type is
/// ignored, as a missing one is, and reported.
class JsonReader {
public:
    JsonReader(const Json& object, std::string source, std::string place = {});

    /// A member that must itself be an object. A missing one, or one of the wrong type, reads as empty.
    JsonReader Object(std::string_view key) const;
    std::optional<std::int32_t> Int(std::string_view key) const;
    /// For a reader of a type of its own, which found `given` where it wanted `wanted`.
    void Ignore(std::string_view key, std::string_view given, std::string_view wanted) const;

    const Json& Member(std::string_view key) const { return JsonMember(m_Object, key); }

private:
    std::string PlaceOf(std::string_view key) const;

    const Json& m_Object;
    std::string m_Source;
    std::string m_Place;
};

} // namespace platform
