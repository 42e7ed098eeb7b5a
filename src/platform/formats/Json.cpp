#include "platform/formats/Json.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"

#include <fmt/format.h>

#include <bit>
#include <nlohmann/json.hpp>
#include <set>

namespace platform {
namespace {

// What building a document costs, counted in comparisons of two keys. The limit is about a frame's worth: one object
// of 2000 keys, or 100,000 values.
constexpr int VALUE_COST = 20;
constexpr int MAX_COST = 2'100'000;

/// The lines of mistyped values written so far in this launch. A host could make new ones without end, so the memory
/// of them is bounded, and past that a line may come again.
struct sMistypedLines final : engine::Service {
    static constexpr std::size_t MAX_LINES = 1000;
    std::set<std::string> m_Lines;
};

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

/// Measures the text before any of it is built, so that a hostile document costs one pass and no memory. Empty when
/// it is within the limits, or so malformed that the reader will refuse it anyway.
std::string LimitProblem(std::string_view text) {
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
        if (depth < 0)
            return "";
        if (depth > MAX_JSON_DEPTH)
            return fmt::format("it nests deeper than {} levels", MAX_JSON_DEPTH);
        if (values * VALUE_COST + keysCost > MAX_COST)
            return "it holds too many values to read in one frame";
    }
    return "";
}

/// The reader's own words, less the text that it quotes, which may be of any length.
std::string ReaderProblem(std::string_view text, const Json::parse_error& error) {
    if (error.byte > text.size())
        return fmt::format("it is cut short after {} bytes", text.size());
    std::string_view words = error.what();
    words.remove_prefix(std::min(words.size(), words.find("parse error ") + std::string_view("parse error ").size()));
    return fmt::format("it is not JSON {}", words.substr(0, words.find("; last read")));
}

} // namespace

Json ParseJson(std::string_view text) {
    if (!LimitProblem(text).empty())
        return nullptr;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        return nullptr;
    return value;
}

Json ParseJsonObject(std::string_view text, std::string& problem) {
    problem = Trim(text).empty() ? "it is empty" : LimitProblem(text);
    if (problem.empty() && !IsUtf8(text))
        problem = "it is not UTF-8";
    Json value;
    if (problem.empty()) {
        try {
            value = Json::parse(text);
        } catch (const Json::parse_error& error) {
            problem = ReaderProblem(text, error);
        } catch (const Json::out_of_range&) {
            problem = "a number in it is too large";
        }
    }
    if (problem.empty() && !value.is_object())
        problem = fmt::format("it is {}, not an object", JsonKind(value));
    if (!problem.empty())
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

std::string_view JsonKind(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "a flag";
    case Json::value_t::number_float:
        return "a number with a point";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return JsonInt(value) ? "a whole number" : "a whole number beyond 32 bits";
    default:
        return "null";
    }
}

void ReportMistyped(std::string_view source, std::string_view place, std::string_view given, std::string_view wanted,
                    std::string_view outcome) {
    std::string line =
        fmt::format("Remote data: {} in {} is {} where {} is wanted, so {}.", place, source, given, wanted, outcome);
    std::set<std::string>& written = engine::Service::Get<sMistypedLines>().m_Lines;
    if (written.size() >= sMistypedLines::MAX_LINES)
        written.clear();
    if (written.insert(line).second)
        engine::Log::Error("{}", line);
}

JsonReader::JsonReader(const Json& object, std::string source, std::string place)
    : m_Object(object), m_Source(std::move(source)), m_Place(std::move(place)) {}

JsonReader JsonReader::Object(std::string_view key) const {
    static const Json EMPTY = Json::object();
    const Json& member = Member(key);
    if (!member.is_null() && !member.is_object())
        Ignore(key, JsonKind(member), "an object");
    return {member.is_object() ? member : EMPTY, m_Source, PlaceOf(key)};
}

std::optional<std::int32_t> JsonReader::Int(std::string_view key) const {
    const Json& member = Member(key);
    const std::optional<std::int32_t> value = JsonInt(member);
    if (!value && !member.is_null())
        Ignore(key, JsonKind(member), "a whole number");
    return value;
}

void JsonReader::Ignore(std::string_view key, std::string_view given, std::string_view wanted) const {
    ReportMistyped(m_Source, PlaceOf(key), given, wanted, "it is ignored");
}

std::string JsonReader::PlaceOf(std::string_view key) const {
    return (m_Place.empty() ? "" : m_Place + "/") + WriteJson(std::string(key));
}

} // namespace platform
