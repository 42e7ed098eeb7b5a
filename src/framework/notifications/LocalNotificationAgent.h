#pragma once

#include "framework/notifications/LocalNotification.h"
#include "framework/notifications/cLocalNotificationChannel.h"

#include <map>

namespace Vantor {

/// Turns notifications into the device's alarms. They are numbered from 0, and at most `maxNotifications` can be set
/// between two cancellations. The device is given no launch image, badge or sound.
class LocalNotificationAgent {
public:
    static constexpr int maxNotifications = 256;

    /// Throws when the ids are used up, or for user information of a type that a bundle cannot hold.
    static void Schedule(const LocalNotification& notification);
    /// Cancels every alarm and posted notification, and restarts the numbering.
    static void CancelAll();
    /// Does nothing below API level 26, which has no channels.
    static void InitialiseChannels(const std::vector<cLocalNotificationChannel>& channels);
    static int GetSdkInt();

    /// The user information of the notification that launched the app, if it holds a "deepLink".
    static std::optional<std::map<std::string, std::string>> GetTriggeredNotificationUserInfo();
    /// Forgets the notification that launched the app.
    static void ClearAllNotifications();
};

} // namespace Vantor
