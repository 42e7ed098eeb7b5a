#pragma once

#include "engine/core/Event.h"
#include "framework/notifications/cLocalNotificationChannel.h"
#include "framework/notifications/cLocalNotificationManagerRules.h"

#include <array>
#include <string>
#include <vector>

namespace Vantor {

struct LocalNotification;

/// Owns local notifications: the player's permission, when to ask for it, and what is scheduled. Notifications live
/// from a pause to the next resume, which cancels them all. Times are whole seconds. The first manager stays.
class cUserNotificationManager final : public engine::Component {
public:
    using eNotificationChannels = cLocalNotificationChannel::eNotificationChannels;

    enum class ePermissionStatus { NOT_REQUESTED = -1, DENIED = 0, GRANTED = 1 };

    enum class eScheduleRule {
        /// The earliest time of day.
        DONT_SHOW_BEFORE = 0,
        /// The latest time of day.
        DONT_SHOW_AFTER = 1,
        /// Not within this long of the pause.
        DONT_SHOW_WITHIN = 2,
    };

    /// Each half hour, as seconds after midnight.
    // clang-format off
    enum class eScheduleTimes {
        _0000 = 0, _0030 = 1800, _0100 = 3600, _0130 = 5400, _0200 = 7200, _0230 = 9000,
        _0300 = 10800, _0330 = 12600, _0400 = 14400, _0430 = 16200, _0500 = 18000, _0530 = 19800,
        _0600 = 21600, _0630 = 23400, _0700 = 25200, _0730 = 27000, _0800 = 28800, _0830 = 30600,
        _0900 = 32400, _0930 = 34200, _1000 = 36000, _1030 = 37800, _1100 = 39600, _1130 = 41400,
        _1200 = 43200, _1230 = 45000, _1300 = 46800, _1330 = 48600, _1400 = 50400, _1430 = 52200,
        _1500 = 54000, _1530 = 55800, _1600 = 57600, _1630 = 59400, _1700 = 61200, _1730 = 63000,
        _1800 = 64800, _1830 = 66600, _1900 = 68400, _1930 = 70200, _2000 = 72000, _2030 = 73800,
        _2100 = 75600, _2130 = 77400, _2200 = 79200, _2230 = 81000, _2300 = 82800, _2330 = 84600,
    };
    // clang-format on

    /// Conditions on the player's social connections.
    enum class eNotificationRule {
        REQUIRE_NO_FACEBOOK_LOGIN = 0,
        REQUIRE_FACEBOOK_LOGIN = 1,
        REQUIRE_ANY_SOCIAL_LOGIN = 2,
        REQUIRE_NO_SOCIAL_LOGIN = 3,
        REQUIRE_WEEKLY_TOURNAMENT = 4,
        REQUIRE_NO_FRIENDS_ON_FACEBOOK = 5,
        REQUIRE_AT_LEAST_1_FACEBOOK_FRIEND = 6,
        REQUIRE_NO_FRIENDS_AT_ALL_IN_ANY_SERVICE = 7,
        REQUIRE_AT_LEAST_1_FRIEND_ON_ANY_SERVICE = 8,
        REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD = 9,
        REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD = 10,
        REQUIRE_TOP_OF_LEADEROARD = 11,
        REQUIRE_NOT_TOP_OF_LEADERBOARD = 12,
    };

    struct cScheduleRules {
        eScheduleRule m_Rule = eScheduleRule::DONT_SHOW_BEFORE;
        eScheduleTimes m_Time = eScheduleTimes::_0000;
    };

    /// When a notification appears after a pause, and from which groups it is drawn.
    struct cLocalNotificationSchedule {
        std::string m_ScheduleName;
        /// NOTHING among them is a chance that no notification is shown.
        std::vector<std::string> m_ChooseFromGroups;
        eNotificationChannels m_Channel = eNotificationChannels::General;
        bool m_SetBadgeNumber = false;
        int m_Weeks = 0;
        int m_Days = 0;
        int m_Hours = 0;
        int m_Minutes = 0;
        int m_Seconds = 0;
        /// With any rule, the time is drawn from the window that the rules leave on the day of the delay's end.
        std::vector<cScheduleRules> m_Rules;

        /// Whether the notification is to appear, and if so in how many seconds.
        bool GetTimeTillDisplayed(int& scheduleTime) const;
        bool IsValid(int& scheduleTime) const;
        int TimeToSeconds() const;
    };

    struct cNotificationRule {
        eNotificationRule m_Rules = eNotificationRule::REQUIRE_NO_FACEBOOK_LOGIN;

        /// A rule that concerns the player or one friend gives that first name.
        bool PassRule(const std::string& leaderboardName, std::string& playerName, std::string& friendName) const;
        /// The local player's accounts, their own included.
        static int GetNumberOfConnectedServices();
    };

    /// What a notification may say, and under which conditions.
    struct cLocalNotification {
        /// Terms. Title and body may hold "[Player]", "[Friend]" and "[TimeLeft]".
        struct cLocalNotificationContents {
            std::string m_NotificationTitle;
            std::string m_NotificationSubtitle;
            std::string m_NotificationBody;
        };

        std::string m_NotificationGroupName;
        std::vector<cLocalNotificationContents> m_TextOptions;
        std::string m_SoundName;
        std::string m_LaunchImage;
        std::vector<cNotificationRule> m_Rules;
        std::string m_RulesLeaderboardName = "Main";

        bool IsValid(std::string& playerName, std::string& friendName) const;
        bool IsMemberOfAGroup() const { return m_TextOptions.size() > 1; }
        /// One option at random, translated once if the manager translates, with its placeholders filled. Each
        /// placeholder is filled once, from the template: a name is never read for more. False when a placeholder
        /// was left for want of a name, or the subtitle, which is never filled, holds one.
        bool GetNotificationText(std::string& title, std::string& subtitle, std::string& body,
                                 const std::string& playerName, const std::string& friendName,
                                 int scheduledTimeInSeconds) const;
        /// Fills "[TimeLeft]" with what will be left of the week, which ends on Monday at 00:00 UTC, when the
        /// notification is shown.
        static std::string FormatTimeLeftTillEndOfTournament(const std::string& text, int scheduledTimeInSeconds);
    };

    static constexpr const char* NOTHING = "[Nothing]";
    static constexpr const char* PLAYER_PLACEHOLDER = "[Player]";
    static constexpr const char* FRIEND_PLACEHOLDER = "[Friend]";
    static constexpr const char* TIME_LEFT_PLACEHOLDER = "[TimeLeft]";
    /// Every text's placeholders, the offers' character name among them. A text that was given still holding one
    /// lacked what it needed, and is never delivered.
    static constexpr const char* CHARACTER_NAME_PLACEHOLDER = "[CHARACTER NAME]";
    static constexpr std::array<const char*, 4> PLACEHOLDERS = {PLAYER_PLACEHOLDER, FRIEND_PLACEHOLDER,
                                                                TIME_LEFT_PLACEHOLDER, CHARACTER_NAME_PLACEHOLDER};
    static constexpr const char* m_TimeLastAskedKey = "LocalNotificationLastAsked";
    static constexpr const char* m_PermissionsKey = "LocalNotificationPermissions";

    static inline engine::Ref<cUserNotificationManager> m_Instance;

    // Set in the scene

    /// Texts are localisation terms.
    bool m_UseTransalation = true;
    bool m_CreateLog = false;
    int m_TestSpeedUpDisplayFactor = 0;
    bool m_DebugScheduleAll = false;
    /// At creation, and at every resume.
    bool m_CancelAllScheduledNotificationsOnGameStart = true;
    /// Nothing is scheduled until the player has said yes.
    bool m_RequestPermissionsBeforeShowing = true;
    std::vector<cLocalNotificationSchedule> m_LocalNotificationSchedule;
    std::vector<cLocalNotification> m_LocalNotifications;
    std::vector<cLocalNotificationChannel> m_LocalNotificationChannels;
    /// Raised when the question is to be asked.
    engine::Event<> m_RequestPermissionAction;

    static engine::Ref<cUserNotificationManager> GetInstance() { return m_Instance; }
    engine::Ref<cLocalNotificationManagerRules> GetLocalNotificationRules() const;

    // Permission

    void RefreshPermissionStatus();
    bool CanScheduleNotifications();
    bool ArePermissionsGranted() const { return m_PermissionsGranted == ePermissionStatus::GRANTED; }
    bool ArePermissionsDenied() const { return m_PermissionsGranted == ePermissionStatus::DENIED; }
    /// Whether to ask now. A yes is recorded as a request.
    bool ShowLocalNotificationRequestPopup();
    bool CheckRules();
    void PlayerResponse_AllowNotifications() { SetPermissionGranted(); }
    void PlayerResponse_DenyNotifications() { SetPermissionDenied(); }
    void SetPermissionGranted();
    void SetPermissionDenied();
    void RegisterForUserNotification(bool bRespondToNoPermissions);
    int GetTimeLastAsked() const { return m_TimeLastAsked; }
    int GetTimeSinceLastAsked() const;
    void UpdateTimeAsked();

    // Scheduling

    /// The texts are shown as they are given, but for a cap on their length. Does nothing without permission, nor for
    /// a text that holds a placeholder.
    void ScheduleNotification(const std::string& title, const std::string& subtitle, const std::string& message,
                              int timeTillShown, eNotificationChannels channel, bool bAddBadge);
    /// A term's text; empty, with an error in the log, when it has none. With translation off, the key itself.
    static std::string GetTranslatedMessage(const std::string& localisationKey);
    void CancelAllNotifications();

    /// These two serve another platform.
    void AddNewLocalNotification(const cLocalNotification& /*notification*/) {}
    void AddNewLocalNotification(const std::string& /*title*/, const std::string& /*body*/, int /*timeFromNow*/,
                                 const std::string& /*imageName*/, const std::string& /*soundName*/) {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    void StorePermission(ePermissionStatus status);
    /// A request that a clock set back has left in the future counts as made now.
    void KeepTimeAskedPast();
    void ScheduleOneOf(const cLocalNotificationSchedule& schedule);
    std::vector<LocalNotification> GatherCandidates(const cLocalNotificationSchedule& schedule, int seconds) const;

    engine::Ref<cLocalNotificationManagerRules> m_Rules;
    ePermissionStatus m_PermissionsGranted = ePermissionStatus::NOT_REQUESTED;
    int m_TimeLastAsked = 0;
};

} // namespace Vantor
