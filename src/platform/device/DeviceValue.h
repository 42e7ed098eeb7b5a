#pragma once

#include "platform/device/DeviceError.h"
#include "platform/device/DeviceObject.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace platform {

/// An argument or a result of a call across the device bridge. Nothing is converted on the way: reading a value
/// as a type that it does not hold is a DeviceError.
class DeviceValue {
public:
    /// Null, which is also the result of a call that has none.
    DeviceValue() = default;
    DeviceValue(bool value) : m_Value(value) {}
    DeviceValue(char value) : m_Value(value) {}
    DeviceValue(std::int8_t value) : m_Value(value) {}
    DeviceValue(std::int16_t value) : m_Value(value) {}
    DeviceValue(std::int32_t value) : m_Value(value) {}
    DeviceValue(std::int64_t value) : m_Value(value) {}
    DeviceValue(float value) : m_Value(value) {}
    DeviceValue(double value) : m_Value(value) {}
    DeviceValue(const char* text) : m_Value(std::string(text)) {}
    DeviceValue(std::string_view text) : m_Value(std::string(text)) {}
    DeviceValue(std::string text) : m_Value(std::move(text)) {}
    DeviceValue(std::shared_ptr<DeviceProxy> proxy) : m_Value(std::move(proxy)) {}
    /// An empty handle is null.
    DeviceValue(DeviceObject object);
    static DeviceValue MakeArray(DeviceArgs elements);

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsArray() const { return Is<DeviceArgs>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(m_Value);
    }

    bool AsBool() const { return As<bool>(); }
    std::int32_t AsInt() const { return As<std::int32_t>(); }
    std::int64_t AsLong() const { return As<std::int64_t>(); }
    double AsDouble() const { return As<double>(); }
    std::string AsText() const { return As<std::string>(); }
    DeviceArgs AsArray() const { return As<DeviceArgs>(); }
    std::shared_ptr<DeviceProxy> AsProxy() const { return As<std::shared_ptr<DeviceProxy>>(); }
    /// Null is a DeviceNullError.
    DeviceObject AsObject() const;

    /// The device's name for the type held, such as "short".
    std::string_view GetTypeName() const;
    /// Any value as text; null is the empty text.
    std::string ToString() const;

private:
    template <class T>
    const T& As() const {
        if (!Is<T>())
            throw DeviceError("A value of type " + std::string(GetTypeName()) + " was not expected here");
        return std::get<T>(m_Value);
    }

    std::variant<std::monostate, bool, char, std::int8_t, std::int16_t, std::int32_t, std::int64_t, float, double,
                 std::string, DeviceObject, std::shared_ptr<DeviceProxy>, DeviceArgs>
        m_Value;
};

} // namespace platform
