#pragma once

#include "platform/device/DeviceValue.h"

namespace Vantor {

/// A notification ready for the LocalNotificationAgent. Its texts are shown as they are.
struct LocalNotification {
    using UserInfo = std::vector<std::pair<std::string, platform::DeviceValue>>;

    /// The title.
    std::string alertAction;
    /// Shown in the title's place above API level 23.
    std::string alertSubtitle;
    std::string alertBody;
    std::string alertLaunchImage;
    int applicationIconBadgeNumber = 0;
    /// Unix seconds.
    double fireDate = 0;
    std::string soundName;
    std::optional<UserInfo> userInfo;
    std::string channelId;
};

} // namespace Vantor
