/*
 * Fills a component's own variables from a JSON object, one declared field at a time.
 * OverwriteFromJson visits the pointer each field holds, and the pointer's type picks the Read
 * overload, which writes to the target only if the value fits. Given and Wanted serve just the log
 * message for a value that does not, so a bad value costs its own field and no other.
 */
#include "framework/remotedata/IRemoteAsset.h"

#include "platform/formats/Json.h"
#include "platform/formats/Numbers.h"

#include <nlohmann/json.hpp>

using namespace platform;

namespace Vantor::RemoteData {
namespace {

template <class Value>
bool Assign(const std::optional<Value>& value, Value& target) {
    if (value)
        target = *value;
    return value.has_value();
}

bool Read(const Json& value, bool& target) {
    return value.is_boolean() && Assign<bool>(value.get<bool>(), target);
}

bool Read(const Json& value, int& target) {
    return Assign(JsonInt(value), target);
}

// The number is written back as text and parsed as a float, so 3 is taken as well as 2.5. If the
// parse gives nothing, the target keeps its value.
bool Read(const Json& value, float& target) {
    return value.is_number() && Assign(ParseFloat(WriteJson(value)), target);
}

bool Read(const Json& value, std::string& target) {
    return value.is_string() && Assign<std::string>(JsonText(value), target);
}

template <class Element>
bool Read(const Json& value, std::vector<Element>& target) {
    if (!value.is_array())
        return false;
    // Collected apart from the target, so that one bad element, such as the text in [1, "x"] for a
    // list of whole numbers, leaves the old list whole.
    std::vector<Element> elements;
    for (const Json& element : value)
        if (!Read(element, elements.emplace_back()))
            return false;
    target = std::move(elements);
    return true;
}

std::string_view Wanted(const bool&) {
    return "a flag";
}
std::string_view Wanted(const int&) {
    return "a whole number";
}
std::string_view Wanted(const float&) {
    return "a number";
}
std::string_view Wanted(const std::string&) {
    return "a text";
}
std::string Wanted(const std::vector<int>&) {
    return "a list of whole numbers";
}
std::string Wanted(const std::vector<float>&) {
    return "a list of numbers";
}
std::string Wanted(const std::vector<std::string>&) {
    return "a list of texts";
}

template <class Value>
std::string Given(const Json& value, const Value&) {
    return std::string(JsonKind(value));
}

/// A list is named by the first element that cannot be read.
template <class Element>
std::string Given(const Json& value, const std::vector<Element>&) {
    // A value that is no list walks an empty array here and is named by its own kind below.
    for (const Json& element : value.is_array() ? value : Json::array()) {
        if (Element ignored{}; !Read(element, ignored))
            return "a list holding " + std::string(JsonKind(element));
    }
    return std::string(JsonKind(value));
}

} // namespace

void IRemoteAsset::OverwriteFromJson(std::string_view json, const std::string& source) {
    const Json values = ParseJson(json);
    const JsonReader reader(values, source);
    for (const sField& field : GetSerialisedFields()) {
        std::visit(
            [&](auto* target) {
                const Json& value = reader.Member(field.m_Name);
                // A null is passed over without a log entry. Any other value that does not fit is
                // logged, and the field stays as it was.
                if (!Read(value, *target) && !value.is_null())
                    reader.Ignore(field.m_Name, Given(value, *target), Wanted(*target));
            },
            field.m_Target);
    }
}

} // namespace Vantor::RemoteData
