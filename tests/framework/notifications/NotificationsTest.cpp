/*
 * Exercises the scheduling of local notifications from manager to device alarm. Most tests launch
 * a manager, set its schedules and texts directly, then pause the game, which turns them into
 * alarms, and resume, which must cancel them. The alarms read between the two steps show what a
 * player would have received. Other tests skip the pause and call the draw of a time, the
 * conditions, the time-left text or the agent on their own. Time zone and clock are controlled, so
 * due times can be compared with exact hours.
 */
#include "engine/core/Clock.h"
#include "engine/core/Prefs.h"
#include "framework/notifications/LocalNotificationAgent.h"
#include "framework/notifications/cLocalNotificationRules_QK.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "framework/social/cSocialPlayer.h"
#include "framework/social/cSocialPlayerManager.h"
#include "platform/device/DeviceAlarms.h"
#include "platform/device/DeviceBridge.h"
#include "support/FacebookPlayers.h"
#include "support/ScopedVariable.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace platform;
using namespace testing;
using namespace Vantor;

namespace {

using Manager = cUserNotificationManager;
using enum Manager::eScheduleRule;
using enum Manager::eScheduleTimes;
using enum Manager::eNotificationRule;

// Whole seconds as an int, so that dividing a delay by it rounds down to a full hour.
constexpr int HOUR = 3600;

class NotificationsTest : public ServicesTest {
protected:
    // The gift rules sit on the same object as the manager. The list {2, 5} asks for the first
    // question after 2 gifts and later ones after 5 more each, since the last entry goes on
    // applying.
    void LaunchManager() {
        Launch([] {
            Object& object = Object::Create("Notifications");
            object.Add<Manager>().m_LocalNotificationChannels = {
                {Manager::eNotificationChannels::FreeGift, "Notification/Channels/FreeGift"}};
            object.Add<cLocalNotificationRules_QK>().m_GiftsBetweenRequests = {2, 5};
        });
    }

    /// The alarms of one pause, which the resume must cancel.
    std::map<std::string, DeviceAlarms::Alarm> PauseAndResume() {
        m_Engine->SetPaused(true);
        // A copy, taken before the resume empties the device's list.
        auto alarms = DeviceAlarms::Get().GetAlarms();
        m_Engine->SetPaused(false);
        EXPECT_THAT(DeviceAlarms::Get().GetAlarms(), IsEmpty());
        return alarms;
    }

    // Needs a launched manager, because the instance pointer is dereferenced unchecked.
    static Manager& Notifications() { return *Manager::m_Instance; }

    // Hours of the day depend on the local zone. Fixing it to UTC before any launch keeps the
    // expected windows the same on every machine.
    ScopedVariable m_Zone{"TZ", "Etc/UTC"};
};

TEST_F(NotificationsTest, TheQuestionComesAfterItsGiftsUntilThePlayerSaysYes) {
    // A stored index below zero must act as the start of the list: the first question still comes
    // after 2 gifts.
    Prefs::SetInt(cLocalNotificationRules_QK::m_FreeGiftIndexKey, -3);
    LaunchManager();
    std::vector<int> askedAfter;
    for (int gift = 1; gift <= 20; ++gift) {
        Notifications().GetLocalNotificationRules().As<cLocalNotificationRules_QK>()->SetFreeGiftGiven();
        if (Notifications().ShowLocalNotificationRequestPopup()) {
            askedAfter.push_back(gift);
            // The same gift must not raise the question twice.
            EXPECT_FALSE(Notifications().ShowLocalNotificationRequestPopup());
            // The refusals at gifts 2 and 7 keep the questions coming; the consent at gift 12 ends
            // them.
            gift < 10 ? Notifications().SetPermissionDenied() : Notifications().SetPermissionGranted();
        }
    }
    // 2, then 2 + 5 = 7, then 7 + 5 = 12. Without the consent a further question would be due at
    // 17, within the 20 gifts of the loop.
    EXPECT_THAT(askedAfter, ElementsAre(2, 7, 12));
}

TEST_F(NotificationsTest, AQuestionThatAClockSetBackLeavesInTheFutureCountsAsAskedNow) {
    // A last question 1000 seconds in the future, as left behind by a clock that has since been
    // set back.
    Prefs::SetInt(Manager::m_TimeLastAskedKey, static_cast<int>(Clock::UnixSeconds()) + 1000);
    LaunchManager();
    EXPECT_EQ(Notifications().GetTimeLastAsked(), Clock::UnixSeconds());
    // The correction is also written to the preferences, not just held in memory.
    EXPECT_EQ(Prefs::GetInt(Manager::m_TimeLastAskedKey), Clock::UnixSeconds());
    // Now the clock goes back while the game is running. No launch follows, so a pause and resume
    // has to be enough to bring the time back to the present.
    Clock::Skip(-1000);
    PauseAndResume();
    EXPECT_EQ(Notifications().GetTimeLastAsked(), Clock::UnixSeconds());
}

TEST_F(NotificationsTest, APauseSchedulesWithPermissionAndTranslatesExactlyOnce) {
    LaunchManager();
    // Only the group "Gifts" is named here, so the text of "Other" must not turn up in any alarm.
    Notifications().m_LocalNotificationSchedule = {
        {.m_ChooseFromGroups = {"Gifts"}, .m_Channel = Manager::eNotificationChannels::FreeGift, .m_Hours = 2}};
    Notifications().m_LocalNotifications = {
        {"Gifts", {{"Notification/FreeGift", "Notification/PremiumTitle", "Notification/FreeGiftBodies/2"}}},
        {"Other", {{"Notification/FreeGift", "Notification/FreeGift", "Notification/FreeGift"}}}};
    // With permission refused, the same schedule leaves no alarm at all.
    Notifications().SetPermissionDenied();
    EXPECT_THAT(PauseAndResume(), IsEmpty());

    Notifications().SetPermissionGranted();
    // The fields are due time, title, text, channel and user information. Two hours from now comes
    // from m_Hours; title and text are the translations of the second and third keys of the
    // option.
    EXPECT_THAT(PauseAndResume(),
                ElementsAre(Pair("0", FieldsAre(DoubleNear(Clock::Now() + 2 * HOUR, 0.01), "Special offer",
                                                StartsWith("Something shiny"), "FreeGift", _))));
    // The channel's display name is translated as well, from the key given in LaunchManager.
    EXPECT_EQ(DeviceAlarms::Get().m_Channels.at("FreeGift").m_Name, "Free gifts");

    // With translation off the key itself has to arrive as the text.
    Notifications().m_UseTransalation = false;
    EXPECT_EQ(PauseAndResume().at("0").m_Text, "Notification/FreeGiftBodies/2");

    // NOTHING stands beside "Gifts" as a group to draw, and drawing it schedules no alarm.
    Notifications().m_LocalNotificationSchedule[0].m_ChooseFromGroups.emplace_back(Manager::NOTHING);
    std::size_t shown = 0;
    for (int pause = 0; pause < 100; ++pause)
        shown += PauseAndResume().size();
    // Each pause gives no alarm or one. At even odds 100 pauses give about 50 with a standard
    // deviation of 5, so a result outside 31 to 69 is four deviations away and very unlikely by
    // chance.
    EXPECT_THAT(shown, AllOf(Gt(30U), Lt(70U)));
}

TEST_F(NotificationsTest, NoTextLeavesWithAPlaceholderInItOrUnbounded) {
    LaunchManager();
    Notifications().SetPermissionGranted();
    Notifications().m_UseTransalation = false;
    // Shown where the device shows only the subtitle, as a title.
    Notifications().m_LocalNotificationSchedule = {{.m_ChooseFromGroups = {"Names"}, .m_Hours = 2}};
    // No social manager runs here, so nothing can fill the names. Three of the four options hold a
    // placeholder, in the title or in the body, and only the last can be shown.
    Notifications().m_LocalNotifications = {{"Names", {{"", "Hi", "Come back, [Player]!"}}},
                                            {"Names", {{"", "Hi [Friend]", "Come back!"}}},
                                            {"Names", {{"", "Hi", "[CHARACTER NAME] is back!"}}},
                                            {"Names", {{"", "Hi", "Come back!"}}}};
    // The option is drawn anew at each pause. Twenty rounds make it nearly certain that an
    // unfillable one would be seen if it were still among the candidates.
    for (int pause = 0; pause < 20; ++pause)
        EXPECT_THAT(PauseAndResume(), ElementsAre(Pair("0", FieldsAre(_, "Hi", "Come back!", _, _))));

    const std::string endless(20000, 'x');
    // A direct call skips the choice among options, so the placeholder has to be caught here too:
    // the notification is dropped, not sent with its brackets.
    Notifications().ScheduleNotification("", "Soon", "[CHARACTER NAME] is leaving", 60,
                                         Manager::eNotificationChannels::Offers, false);
    EXPECT_THAT(DeviceAlarms::Get().GetAlarms(), IsEmpty());
    Notifications().ScheduleNotification("", endless, endless, 60, Manager::eNotificationChannels::Offers, false);
    // The number is still "0", as the dropped notification used none up.
    const DeviceAlarms::Alarm alarm = DeviceAlarms::Get().GetAlarms().at("0");
    // Title and text are each cut and closed with an ellipsis. The size is counted in bytes, of
    // which the ellipsis takes three.
    for (const std::string& text : {alarm.m_Title, alarm.m_Text})
        EXPECT_THAT(text, AllOf(SizeIs(Lt(1000U)), StartsWith("xxx"), EndsWith("\u2026")));
}

TEST_F(NotificationsTest, APlayersNameIsOneLineOfTextAndNeverATemplate) {
    using namespace VQSocial;
    Launch([] {
        // The login rule and the name both come from the social player, so this test needs a
        // player manager beside the notifications.
        Object::Create("Social").Add<cSocialPlayerManager>().m_LeaderboardModes = {{"Main"}};
        Object::Create("Notifications").Add<Manager>();
    });
    Notifications().SetPermissionGranted();
    Notifications().m_UseTransalation = false;
    Notifications().m_LocalNotificationSchedule = {{.m_ChooseFromGroups = {"ComeBack"}, .m_Hours = 2}};
    // The sole option needs the player's name. When there is none, no other text can step in and
    // the pause schedules nothing.
    Notifications().m_LocalNotifications = {
        {.m_NotificationGroupName = "ComeBack",
         .m_TextOptions = {{"Hi [Player]", "Fresh snow", "[Player], [TimeLeft] left"}},
         .m_Rules = {{REQUIRE_FACEBOOK_LOGIN}}}};
    // Formatted for the same two-hour delay as the schedule, so that it equals the time left that
    // the alarm's text will state.
    const std::string left = Manager::cLocalNotification::FormatTimeLeftTillEndOfTournament("[TimeLeft]", 2 * HOUR);
    // By the name that the network gives, the body, or none when there is no name to put in.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"[TimeLeft]", "[TimeLeft], " + left + " left"},
        {"[Player] {0}", "[Player] {0}, " + left + " left"},
        {"Ann\nBo\r\nCy\u2028Dee", "Ann Bo Cy Dee, " + left + " left"},
        {" \t\u200b\u202e ", std::nullopt},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        // Drops the account of the previous case, so that its name cannot pass for the new one.
        cSocialPlayerManager::m_Instance->m_Me->RemoveSocialAccount(eSocialType::SOCIAL_FACEBOOK);
        JoinOnFacebook(name, 0, true, "me");
        const auto alarms = PauseAndResume();
        if (body)
            EXPECT_THAT(alarms, ElementsAre(Pair("0", FieldsAre(_, "Fresh snow", *body, _, _))));
        else
            EXPECT_THAT(alarms, IsEmpty());
    }
}

TEST_F(NotificationsTest, AScheduleDrawsItsTimeFromItsWindow) {
    struct Case {
        int delayHours;
        std::vector<Manager::cScheduleRules> rules;
        /// Hours from noon, when the test runs.
        std::optional<std::pair<int, int>> window;
    };
    // A delay of whole days picks a day: 24 hours from Tuesday noon is Wednesday, where 09:00 to
    // 21:00 lies 21 to 33 hours off. A delay of 2 hours instead starts the window at 14:00, giving
    // 2 to 9. DONT_SHOW_WITHIN counts from now, so _0300 moves a 13:00 start to 15:00, and the
    // window then runs to midnight. No window is left when the earliest time falls past the
    // latest, as with 10 hours, which means 22:00.
    const std::vector<Case> cases = {
        {24, {{DONT_SHOW_BEFORE, _0900}, {DONT_SHOW_AFTER, _2100}}, {{21, 33}}},
        {2, {{DONT_SHOW_BEFORE, _0900}, {DONT_SHOW_AFTER, _2100}}, {{2, 9}}},
        {10, {{DONT_SHOW_BEFORE, _0900}, {DONT_SHOW_AFTER, _2100}}, {}},
        {0, {{DONT_SHOW_BEFORE, _1300}, {DONT_SHOW_WITHIN, _0300}}, {{3, 12}}},
        {0, {{DONT_SHOW_AFTER, _1230}, {DONT_SHOW_WITHIN, _0100}}, {}},
        {48, {{DONT_SHOW_WITHIN, _0100}}, {{36, 60}}},
        {24, {{DONT_SHOW_BEFORE, _2100}, {DONT_SHOW_AFTER, _0900}}, {}},
    };
    for (const auto& [delayHours, rules, window] : cases) {
        SCOPED_TRACE(delayHours);
        const Manager::cLocalNotificationSchedule schedule{.m_Hours = delayHours, .m_Rules = rules};
        std::set<int> hours;
        // IsValid hands back a newly drawn time through its argument. The first refusal ends the
        // loop, so a schedule with no window leaves the set empty.
        for (int draw = 0, seconds = 0; draw < 500 && schedule.IsValid(seconds); ++draw)
            hours.insert(seconds / HOUR);
        // The last hour seen gets one added, since the windows exclude their end. They span at
        // most 24 hours, so 500 evenly spread draws are all but certain to reach both edges.
        EXPECT_EQ(hours.empty() ? std::nullopt : std::optional(std::pair(*hours.begin(), *hours.rbegin() + 1)), window);
    }
}

TEST_F(NotificationsTest, TimeLeftIsWhatRemainsOfTheWeekWhenTheNotificationShows) {
    // The tests' clock starts on a Tuesday at noon.
    constexpr int WEEK_ENDS = (5 * 24 + 12) * HOUR;
    // The argument is the delay until showing, so the text depends on what is left at that moment.
    // It is rounded down to the largest unit that fits: 30 hours read "1 day".
    for (const auto& [before, text] : std::map<int, std::string>{{WEEK_ENDS, "5 days"},
                                                                 {30 * HOUR, "1 day"},
                                                                 {2 * HOUR, "2 hours"},
                                                                 {HOUR, "1 hour"},
                                                                 {1800, "30 minutes"}}) {
        EXPECT_EQ(Manager::cLocalNotification::FormatTimeLeftTillEndOfTournament("[TimeLeft]", WEEK_ENDS - before),
                  text);
    }
}

TEST_F(NotificationsTest, ConditionsFollowThePlayersAccountsAndRank) {
    using namespace VQSocial;
    /// Each rule that passes, as its number and the names it gave.
    const auto passing = [] {
        std::string list;
        for (int rule = 0; rule <= static_cast<int>(REQUIRE_NOT_TOP_OF_LEADERBOARD); ++rule) {
            // Fresh strings for each rule, so that a name filled in by one cannot appear under the
            // next.
            std::string player;
            std::string other;
            if (Manager::cNotificationRule{Manager::eNotificationRule(rule)}.PassRule("Main", player, other))
                list += std::to_string(rule) + player + other + " ";
        }
        return list;
    };
    // No social manager has been launched yet; the rules must cope with that and not fail.
    EXPECT_EQ(passing(), "0 3 7 ");

    Launch([] { Object::Create("Social").Add<cSocialPlayerManager>().m_LeaderboardModes = {{"Main"}}; });
    JoinOnFacebook("Ann", 50, true);
    EXPECT_EQ(passing(), "1Ann 2Ann 5 7 ");
    JoinOnFacebook("Bo", 10, false);
    JoinOnFacebook("Cy", 50, false);
    // Cy ties with Ann at 50, and a tie does not count as being beaten: rules 9 and 11 pass,
    // naming Cy. Bo, at 10, is not named.
    EXPECT_EQ(passing(), "1Ann 2Ann 6 8 9Cy 11Cy ");
    JoinOnFacebook("Di", 90, false);
    // Di at 90 is ahead of Ann, so 9 and 11 give way to 10 and 12, which name Di.
    EXPECT_EQ(passing(), "1Ann 2Ann 6 8 10Di 12Di ");
}

TEST_F(NotificationsTest, TheAgentNumbersItsAlarmsAndRefusesTooMany) {
    // Android has notification channels from API level 26 on. The level must be set before the
    // launch, or the manager would already have registered its channels.
    DeviceBridge::Get().Define("android.os.Build$VERSION").StaticField("SDK_INT", 23);
    LaunchManager();
    EXPECT_THAT(DeviceAlarms::Get().m_Channels, IsEmpty());
    const LocalNotification notification{.alertAction = "Title", .alertSubtitle = "Subtitle"};
    for (int id = 0; id < LocalNotificationAgent::maxNotifications; ++id)
        LocalNotificationAgent::Schedule(notification);
    // One more than the limit is refused with an exception and does not replace an earlier alarm.
    EXPECT_THROW(LocalNotificationAgent::Schedule(notification), std::runtime_error);
    LocalNotificationAgent::CancelAll();
    LocalNotificationAgent::Schedule(notification);
    // Cancelling frees the whole range, so numbering starts at "0" again.
    EXPECT_THAT(DeviceAlarms::Get().GetAlarms(), ElementsAre(Pair("0", Field(&DeviceAlarms::Alarm::m_Title, "Title"))));
}

TEST_F(NotificationsTest, UserInformationTravelsWithTheAlarmAndBackFromTheLauncher) {
    // A 16-bit integer is not among the accepted value types. The call throws before it takes a
    // number, which is why the next alarm can be read as "0".
    EXPECT_THROW(LocalNotificationAgent::Schedule({.userInfo = {{{"small", std::int16_t{1}}}}}), std::invalid_argument);
    LocalNotificationAgent::Schedule({.userInfo = {{{"deepLink", "gift"}, {"ids", DeviceValue::MakeArray({1, 2})}}}});
    EXPECT_EQ(LocalNotificationAgent::GetTriggeredNotificationUserInfo(), std::nullopt);

    // Imitates a tap on the notification: the alarm's user information goes under the receiver's
    // own key into the extras that the launcher activity started with.
    const DeviceObject extras = DeviceObject::New("android.os.Bundle");
    extras.Set(DeviceObject::FindClass("com.vantor.notifications.Receiver").GetStatic("USERINFO_EXTRA").AsText(),
               DeviceAlarms::Get().GetAlarms().at("0").m_UserInfo);
    DeviceObject::FindClass("com.vantor.pellomar.LauncherActivity")
        .GetStatic("intentExtras")
        .AsObject()
        .Call("set", {extras});
    // Values come back as text, so the array {1, 2} reads "[1, 2]".
    EXPECT_THAT(LocalNotificationAgent::GetTriggeredNotificationUserInfo(),
                Optional(ElementsAre(Pair("deepLink", "gift"), Pair("ids", "[1, 2]"))));
    // Clearing also forgets the information of the launch, so that it is not handled a second
    // time.
    LocalNotificationAgent::ClearAllNotifications();
    EXPECT_EQ(LocalNotificationAgent::GetTriggeredNotificationUserInfo(), std::nullopt);
}

} // namespace
