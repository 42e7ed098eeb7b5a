/*
 * Carries out calls on device objects by looking up the class's row in the DeviceBridge at the
 * time of each call. An object itself holds only its class name and its fields, so a member
 * defined later also works on objects that already exist. Copies of a handle share one instance,
 * and a change made through one is seen through all.
 */
#include "platform/device/DeviceObject.h"

#include "platform/device/DeviceBridge.h"

#include <algorithm>

namespace platform {

struct DeviceObject::Instance {
    using Field = std::pair<std::string, DeviceValue>;

    std::string m_ClassName;
    // A list rather than a map, to keep the order in which fields were first set.
    std::vector<Field> m_Fields;
};

namespace {

// Returns a copy of the member, so a method's body stays alive while it runs even if the class is
// defined anew meanwhile.
template <class Table>
auto FindMember(const std::string& className, Table DeviceClass::*table, std::string_view name) {
    const Table& members = DeviceBridge::Get().Find(className).*table;
    const auto found = members.find(name);
    if (found == members.end())
        throw DeviceError("The device's class " + className + " has no member " + std::string(name));
    return found->second;
}

} // namespace

DeviceObject DeviceObject::FindClass(std::string_view className) {
    // Called only for its exception when the class is unknown.
    DeviceBridge::Get().Find(className);
    return Blank(className);
}

DeviceObject DeviceObject::Blank(std::string_view className) {
    DeviceObject handle;
    handle.m_Instance = std::make_shared<Instance>();
    handle.m_Instance->m_ClassName = className;
    return handle;
}

DeviceObject DeviceObject::New(std::string_view className, const DeviceArgs& args) {
    DeviceObject object = FindClass(className);
    const std::vector<std::string>& fields = DeviceBridge::Get().Find(className).m_ConstructorFields;
    // Too many arguments are an error, but too few are not: with the fields id, name and
    // importance, two arguments leave importance unset, and it reads as null.
    if (args.size() > fields.size())
        throw DeviceError("Too many arguments for a new " + std::string(className));
    for (std::size_t i = 0; i < args.size(); ++i)
        object.Set(fields[i], args[i]);
    return object;
}

DeviceObject DeviceObject::New(std::string_view className) {
    return New(className, {});
}

const std::string& DeviceObject::GetClassName() const {
    return GetInstance().m_ClassName;
}

DeviceValue DeviceObject::Call(std::string_view method, const DeviceArgs& args) const {
    // The call holds references to this handle and the arguments, so a body must copy whatever it
    // wants to keep.
    return FindMember(GetClassName(), &DeviceClass::m_Methods, method)({*this, args});
}

DeviceValue DeviceObject::Call(std::string_view method) const {
    return Call(method, {});
}

DeviceValue DeviceObject::CallStatic(std::string_view method, const DeviceArgs& args) const {
    return FindMember(GetClassName(), &DeviceClass::m_StaticMethods, method)({*this, args});
}

DeviceValue DeviceObject::CallStatic(std::string_view method) const {
    return CallStatic(method, {});
}

DeviceObject DeviceObject::CallObject(std::string_view method, const DeviceArgs& args) const {
    return Call(method, args).AsObject();
}

DeviceObject DeviceObject::CallObject(std::string_view method) const {
    return Call(method).AsObject();
}

DeviceObject DeviceObject::CallStaticObject(std::string_view method, const DeviceArgs& args) const {
    return CallStatic(method, args).AsObject();
}

DeviceObject DeviceObject::CallStaticObject(std::string_view method) const {
    return CallStatic(method).AsObject();
}

DeviceValue DeviceObject::GetStatic(std::string_view field) const {
    return FindMember(GetClassName(), &DeviceClass::m_StaticFields, field);
}

DeviceValue DeviceObject::Get(std::string_view field) const {
    const auto& fields = GetInstance().m_Fields;
    const auto found = std::ranges::find(fields, field, &Instance::Field::first);
    return found == fields.end() ? DeviceValue() : found->second;
}

// Const because only the shared instance changes, not the handle. Setting null keeps the field,
// and GetFieldNames still lists it.
void DeviceObject::Set(std::string_view field, DeviceValue value) const {
    auto& fields = GetInstance().m_Fields;
    if (const auto found = std::ranges::find(fields, field, &Instance::Field::first); found != fields.end())
        found->second = std::move(value);
    else
        fields.emplace_back(field, std::move(value));
}

std::vector<std::string> DeviceObject::GetFieldNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : GetInstance().m_Fields)
        names.push_back(name);
    return names;
}

// Every access to the class name or fields passes through here, which is what turns the use of an
// empty handle into a DeviceError.
DeviceObject::Instance& DeviceObject::GetInstance() const {
    if (!m_Instance)
        throw DeviceError("An empty device handle was used");
    return *m_Instance;
}

} // namespace platform
