#pragma once

#include "engine/core/Service.h"
#include "platform/device/DeviceClass.h"

namespace platform {

/// The table from which the desktop answers the calls that the game makes, by class and method name, of a phone.
/// It starts with the classes of DesktopClasses.h; another platform layer adds its own with Define.
class DeviceBridge final : public engine::Service {
public:
    /// The application's identifier on the device and in the store.
    static constexpr const char* PACKAGE_NAME = "com.vantor.pellomar";
    /// Holds the running activity, and delivers messages to the scene's objects.
    static constexpr const char* PLAYER_CLASS = "com.vantor.pellomar.Player";

    DeviceBridge();
    static DeviceBridge& Get() { return Service::Get<DeviceBridge>(); }

    /// The class of that name, made empty if it is new.
    DeviceClass& Define(const std::string& className) { return m_Classes[className]; }
    /// Throws DeviceError for a class that is not in the table.
    const DeviceClass& Find(std::string_view className) const;

private:
    DeviceClass::Table<DeviceClass> m_Classes;
};

} // namespace platform
