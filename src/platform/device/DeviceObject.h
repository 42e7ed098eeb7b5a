#pragma once

#include "platform/device/DeviceProxy.h"

namespace platform {

/// A shared handle to a class or an object on the far side of the device bridge, or none.
///
///     DeviceObject::FindClass("java.util.TimeZone").CallStaticObject("getDefault").Call("getID").AsText()
///
/// Whatever the DeviceBridge's table lacks, and any use of an empty handle, is a DeviceError.
/// Include DeviceValue.h to make calls.
class DeviceObject {
public:
    DeviceObject() = default;

    static DeviceObject FindClass(std::string_view className);
    /// Makes an object and runs its class's constructor.
    static DeviceObject New(std::string_view className, const DeviceArgs& args);
    static DeviceObject New(std::string_view className);
    /// For the desktop's side: an object with no fields yet, whose class need not be in the table yet either.
    static DeviceObject Blank(std::string_view className);

    explicit operator bool() const { return m_Instance != nullptr; }
    bool operator==(const DeviceObject&) const = default;
    const std::string& GetClassName() const;

    DeviceValue Call(std::string_view method, const DeviceArgs& args) const;
    DeviceValue Call(std::string_view method) const;
    DeviceValue CallStatic(std::string_view method, const DeviceArgs& args) const;
    DeviceValue CallStatic(std::string_view method) const;

    /// Calls whose result is an object; a null result is a DeviceNullError.
    DeviceObject CallObject(std::string_view method, const DeviceArgs& args) const;
    DeviceObject CallObject(std::string_view method) const;
    DeviceObject CallStaticObject(std::string_view method, const DeviceArgs& args) const;
    DeviceObject CallStaticObject(std::string_view method) const;

    DeviceValue GetStatic(std::string_view field) const;
    /// A field of the object; null when it was never set.
    DeviceValue Get(std::string_view field) const;
    void Set(std::string_view field, DeviceValue value) const;
    /// In the order in which they were first set.
    std::vector<std::string> GetFieldNames() const;

private:
    struct Instance;
    Instance& GetInstance() const;

    std::shared_ptr<Instance> m_Instance;
};

} // namespace platform
