#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DeviceValue;
using DeviceArgs = std::vector<DeviceValue>;

/// An object of the game that implements one of the device's interfaces, so that the device can call back.
class DeviceProxy {
public:
    explicit DeviceProxy(std::string interfaceName) : m_InterfaceName(std::move(interfaceName)) {}
    virtual ~DeviceProxy() = default;

    /// A "java.lang.Runnable" with the given body.
    static std::shared_ptr<DeviceProxy> MakeRunnable(std::function<void()> body);

    const std::string& GetInterfaceName() const { return m_InterfaceName; }
    virtual void Invoke(std::string_view method, const DeviceArgs& args) = 0;

private:
    std::string m_InterfaceName;
};

} // namespace platform
