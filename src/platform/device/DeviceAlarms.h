#pragma once

#include "engine/core/Service.h"
#include "platform/device/DeviceObject.h"

#include <map>

namespace platform {

/// The alarms of scheduled notifications. One that falls due while the game is in the background becomes a desktop
/// notification where `notify-send` is installed; any other is only logged. They do not outlive the game.
class DeviceAlarms final : public engine::Service {
public:
    enum class eImportance { MIN = 1, LOW = 2, DEFAULT = 3, HIGH = 4 };

    struct Channel {
        std::string m_Name;
        eImportance m_Importance = eImportance::DEFAULT;
    };

    struct Alarm {
        /// Unix seconds.
        double m_DueAt = 0;
        std::string m_Title;
        std::string m_Text;
        std::string m_Channel;
        /// A bundle, or none.
        DeviceObject m_UserInfo;
    };

    static DeviceAlarms& Get() { return Service::Get<DeviceAlarms>(); }

    /// Replaces an alarm of the same id.
    void Set(const std::string& id, Alarm alarm) { m_Alarms[id] = std::move(alarm); }
    void Cancel(const std::string& id) { m_Alarms.erase(id); }
    const std::map<std::string, Alarm>& GetAlarms() const { return m_Alarms; }
    /// To the nearest second, soonest first.
    std::vector<std::int64_t> GetSecondsUntilAlarms() const;

    std::map<std::string, Channel> m_Channels;

private:
    void OnFrame() override { FireDueAlarms(false); }
    void OnBackground() override { FireDueAlarms(true); }

    void FireDueAlarms(bool inBackground);
    bool ShowOnDesktop(const Alarm& alarm) const;

    std::map<std::string, Alarm> m_Alarms;
};

} // namespace platform
