#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

/// When the player leaves during a premium offer, schedules reminders twelve hours and one hour before it ends.
class cLocalNotificationPremiumCharacters final : public engine::Component {
public:
    static constexpr const char* m_NamePlaceHolder = "[CHARACTER NAME]";

    /// Terms of the bodies, used in rotation.
    std::vector<std::string> m_NotificationOptions_1Hour;
    /// Despite the name, for the reminder twelve hours before the end.
    std::vector<std::string> m_NotificationOptions_24Hours;

    /// Each moves its stored rotation on. The options must not be empty.
    int GetNext12hMessageIndex();
    int GetNext1hMessageIndex();

private:
    void OnPause(bool paused) override;
};
