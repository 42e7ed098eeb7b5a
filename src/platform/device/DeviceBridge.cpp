/*
 * Fills the table of device classes when the bridge is built, and looks them up by name.
 */
#include "platform/device/DeviceBridge.h"

#include "platform/device/DesktopClasses.h"

namespace platform {

DeviceBridge::DeviceBridge() {
    DefineSystemClasses(*this);
    DefineActivityClasses(*this);
    DefineIntentClasses(*this);
    DefineAlertClasses(*this);
    DefineNotificationClasses(*this);
}

const DeviceClass& DeviceBridge::Find(std::string_view className) const {
    const auto found = m_Classes.find(className);
    // Unlike Define, a lookup must not add an empty class.
    if (found == m_Classes.end())
        throw DeviceError("The device has no class " + std::string(className));
    return found->second;
}

} // namespace platform
