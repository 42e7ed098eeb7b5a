#pragma once

#include <string>

namespace Vantor {

/// A kind of notification that the player can silence on its own in the device's settings.
struct cLocalNotificationChannel {
    /// The device knows a channel by its member's name.
    enum class eNotificationChannels { General = 0, FreeGift = 1, Offers = 2 };
    /// Named as the device's constants are.
    enum class eNotificationImportance {
        IMPORTANCE_HIGH = 0,
        IMPORTANCE_DEFAULT = 1,
        IMPORTANCE_LOW = 2,
        IMPORTANCE_MIN = 3,
    };

    eNotificationChannels ChannelId = eNotificationChannels::General;
    /// A localisation term, or the name itself.
    std::string ChannelName;
    eNotificationImportance Importance = eNotificationImportance::IMPORTANCE_DEFAULT;
};

} // namespace Vantor
