#pragma once

#include "platform/device/DeviceValue.h"

#include <map>
#include <type_traits>

namespace platform {

/// What a method of the device is given.
struct DeviceCall {
    /// The object called, or the class for a static method.
    const DeviceObject& m_Self;
    const DeviceArgs& m_Args;

    /// A missing argument is a DeviceError.
    const DeviceValue& operator[](std::size_t index) const;
};

/// One row of the DeviceBridge's table: all that the desktop answers for a class. An object's state lives in
/// its fields (DeviceObject::Get and Set). Defining a member again replaces it.
class DeviceClass {
public:
    using Body = std::function<DeviceValue(const DeviceCall&)>;
    template <class Member>
    using Table = std::map<std::string, Member, std::less<>>;

    /// A new object keeps its constructor's arguments in these fields, in order.
    DeviceClass& Constructor(std::vector<std::string> fields);
    DeviceClass& StaticField(const std::string& name, DeviceValue value);
    /// A method that keeps its one argument in a field.
    DeviceClass& Setter(const std::string& name, const std::string& field);
    DeviceClass& Getter(const std::string& name, const std::string& field);
    /// A method without arguments that always gives the same answer.
    DeviceClass& Constant(const std::string& name, DeviceValue value);

    /// `body` takes a DeviceCall and returns the result, if there is one.
    template <class Function>
    DeviceClass& Method(const std::string& name, Function body) {
        m_Methods[name] = WithResult(std::move(body));
        return *this;
    }
    template <class Function>
    DeviceClass& StaticMethod(const std::string& name, Function body) {
        m_StaticMethods[name] = WithResult(std::move(body));
        return *this;
    }

    std::vector<std::string> m_ConstructorFields;
    Table<Body> m_Methods;
    Table<Body> m_StaticMethods;
    Table<DeviceValue> m_StaticFields;

private:
    template <class Function>
    static Body WithResult(Function body) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function, const DeviceCall&>>) {
            return [body = std::move(body)](const DeviceCall& call) {
                body(call);
                return DeviceValue();
            };
        } else {
            return body;
        }
    }
};

} // namespace platform
