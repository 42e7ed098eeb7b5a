/*
 * Builds a class's row through calls that return the row itself, so that they can be chained.
 * Accessors and constants are stored as ordinary methods.
 */
#include "platform/device/DeviceClass.h"

namespace platform {

const DeviceValue& DeviceCall::operator[](std::size_t index) const {
    // Checked here so that method bodies can index freely.
    if (index >= m_Args.size())
        throw DeviceError("Too few arguments for a method of " + m_Self.GetClassName());
    return m_Args[index];
}

DeviceClass& DeviceClass::Constructor(std::vector<std::string> fields) {
    m_ConstructorFields = std::move(fields);
    return *this;
}

DeviceClass& DeviceClass::StaticField(const std::string& name, DeviceValue value) {
    m_StaticFields[name] = std::move(value);
    return *this;
}

DeviceClass& DeviceClass::Setter(const std::string& name, const std::string& field) {
    // The field's name is captured by copy because the body outlives this call. The caller gets
    // null back.
    return Method(name, [field](const DeviceCall& call) { call.m_Self.Set(field, call[0]); });
}

DeviceClass& DeviceClass::Getter(const std::string& name, const std::string& field) {
    return Method(name, [field](const DeviceCall& call) { return call.m_Self.Get(field); });
}

DeviceClass& DeviceClass::Constant(const std::string& name, DeviceValue value) {
    return Method(name, [value = std::move(value)](const DeviceCall&) { return value; });
}

} // namespace platform
