/*
 * Holds the parts of a bridge value that depend on its type: null handling, type names and text.
 */
#include "platform/device/DeviceValue.h"

#include <fmt/format.h>

#include <array>

namespace platform {
namespace {

struct TextWriter {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const DeviceObject& object) const { return object.GetClassName(); }
    std::string operator()(const std::shared_ptr<DeviceProxy>& proxy) const { return proxy->GetInterfaceName(); }
    std::string operator()(const DeviceArgs& array) const {
        std::vector<std::string> texts;
        for (const DeviceValue& element : array)
            texts.push_back(element.ToString());
        // An array of 1, null and true becomes "[1, , true]".
        return fmt::format("[{}]", fmt::join(texts, ", "));
    }
    std::string operator()(const auto& plain) const { return fmt::format("{}", plain); }
};

} // namespace

DeviceValue::DeviceValue(DeviceObject object) {
    // An empty handle leaves the value null, so IsNull is the one test for a missing object.
    if (object)
        m_Value = std::move(object);
}

DeviceValue DeviceValue::MakeArray(DeviceArgs elements) {
    DeviceValue array;
    array.m_Value = std::move(elements);
    return array;
}

DeviceObject DeviceValue::AsObject() const {
    // Tested first so that null raises the narrower DeviceNullError, and a wrong type a plain
    // DeviceError.
    if (IsNull())
        throw DeviceNullError();
    return As<DeviceObject>();
}

std::string_view DeviceValue::GetTypeName() const {
    // Must follow the order of the variant's types: an int32 has index 5, which is "int".
    static constexpr std::array<std::string_view, std::variant_size_v<decltype(m_Value)>> NAMES = {
        "null",  "boolean", "char",   "byte",   "short", "int",  "long",
        "float", "double",  "String", "Object", "Proxy", "Array"};
    return NAMES.at(m_Value.index());
}

std::string DeviceValue::ToString() const {
    return std::visit(TextWriter(), m_Value);
}

} // namespace platform
