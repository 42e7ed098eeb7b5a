#pragma once

#include <stdexcept>

namespace platform {

/// A call across the device bridge failed: no such class or member, or a value of the wrong type.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object was asked for and the device answered null.
class DeviceNullError final : public DeviceError {
public:
    DeviceNullError() : DeviceError("The device answered with no object") {}
};

} // namespace platform
