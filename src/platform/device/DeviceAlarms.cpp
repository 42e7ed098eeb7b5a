/*
 * Keeps scheduled alarms until they fall due, then shows or logs each one and forgets it. The
 * check runs from the service's frame and background callbacks, and only the latter tries the
 * desktop.
 */
#include "platform/device/DeviceAlarms.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/device/DesktopPrograms.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace platform {

std::vector<std::int64_t> DeviceAlarms::GetSecondsUntilAlarms() const {
    std::vector<std::int64_t> seconds;
    for (const auto& [id, alarm] : m_Alarms)
        seconds.push_back(std::llround(alarm.m_DueAt - Clock::Now()));
    std::ranges::sort(seconds);
    return seconds;
}

void DeviceAlarms::FireDueAlarms(bool inBackground) {
    // A due alarm is removed even if it could only be logged, so it fires once.
    std::erase_if(m_Alarms, [this, inBackground](const auto& entry) {
        const Alarm& alarm = entry.second;
        const bool due = alarm.m_DueAt <= Clock::Now();
        if (due && !(inBackground && ShowOnDesktop(alarm)))
            Log::Info("Notification ({}): {} - {}", alarm.m_Channel, alarm.m_Title, alarm.m_Text);
        return due;
    });
}

bool DeviceAlarms::ShowOnDesktop(const Alarm& alarm) const {
    const auto channel = m_Channels.find(alarm.m_Channel);
    // An alarm whose channel was never created counts as normal.
    const bool quiet = channel != m_Channels.end() && channel->second.m_Importance < eImportance::DEFAULT;
    // The "--" keeps a title that starts with a dash from being read as an option.
    return DesktopPrograms::Start({"notify-send", "--app-name=Pellomar", quiet ? "--urgency=low" : "--urgency=normal",
                                   "--", alarm.m_Title, alarm.m_Text});
}

} // namespace platform
