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
    std::vector<Element> elements;
    for (const Json& element : value)
        if (!Read(element, elements.emplace_back()))
            return false;
    target = std::move(elements);
    return true;
}

} // namespace

void IRemoteAsset::OverwriteFromJson(std::string_view json) {
    const Json values = ParseJson(json);
    for (const sField& field : GetSerialisedFields())
        std::visit([&](auto* target) { Read(JsonMember(values, field.m_Name), *target); }, field.m_Target);
}

} // namespace Vantor::RemoteData
