#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

/// When the player leaves, schedules two reminders of the next free gift; when they return, puts the gift's box out.
class cLocalNotificationFreeGift final : public engine::Component {
public:
    /// Terms of the possible bodies.
    std::vector<std::string> m_NotificationOptions;
    /// Seconds from the gift being ready to the second reminder.
    int m_SecondRequestTime = 10800;

private:
    void OnPause(bool paused) override;

    void ScheduleReminders();
    void ScheduleReminder(int option, int seconds);
};
