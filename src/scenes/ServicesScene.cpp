/*
 * Creates the objects that carry the app's services and gives them their settings: the app itself,
 * consent, analytics, remote data, adverts, reminders and ratings. Much of the wiring is by name
 * instead of by pointer. The advert manager names the remote set it uses, the advert bridge names
 * the object and functions it calls back, and a reminder's schedule names the groups it chooses
 * from. Both ends of such a link have to be changed together, since the compiler does not check
 * them.
 */
#include "scenes/ServicesScene.h"

#include "engine/core/Assets.h"
#include "engine/core/Object.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/ads/AdFrameworkManager.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/app/VantApp.h"
#include "framework/notifications/cLocalNotificationFreeGift.h"
#include "framework/notifications/cLocalNotificationPremiumCharacters.h"
#include "framework/notifications/cLocalNotificationRules_QK.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "framework/ratings/cRateMeManager.h"
#include "framework/ratings/cRateMeRules_Tundrel.h"
#include "framework/remotedata/VQMessageManager.h"
#include "framework/remotedata/cAnalyticsABHelper.h"
#include "framework/remotedata/cRemoteAssetData.h"
#include "framework/remotedata/cRemoteConfigClient.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/progression/cFreeGemsManager.h"
#include "game/progression/cVideoAdsManager.h"

using namespace engine;
using namespace Vantor;
using namespace Vantor::RemoteData;

namespace {

// Used both for the remote set and for the advert manager that refers to it, so the two cannot
// drift apart.
constexpr const char* ADVERT_SET_NAME = "adverts";

void BuildApp() {
    Object::Create(VantApp::OBJECT_NAME).Add<VantApp>().m_VersionXML = Assets::ReadText("version.xml");
    // The same list that other code gets from `ConsentZones()`, so there is one place to edit it.
    Object::Create("Privacy").Add<cPrivacyHelper>().m_EUZoneStrings = ConsentZones();
    Object::Create("Analytics").Add<cAnalyticsManager>();
}

// Adds one remote set to the manager's object. `Set` is the component's type, and it needs the
// three fields that are filled here. Each call passes a different saved name, because two sets
// with the same one would share a file.
template <class Set>
void AddRemoteSet(Object& manager, const char* name, cRemoteData::eFileType fileType, const char* savedCopyName) {
    Set& set = manager.Add<Set>();
    set.m_CRCName = name;
    set.m_FileType = fileType;
    set.m_SaveAsFileName = savedCopyName;
}

void BuildRemoteData() {
    using enum cRemoteData::eFileType;
    // The sets are components of the same object as their manager, not objects of their own.
    Object& manager = Object::Create("RemoteData");
    manager.Add<cRemoteDataManager>().m_RemoteGameName = "pellomar";
    AddRemoteSet<cRemoteData>(manager, "tweakables", XML, "vqdl001.dat");
    AddRemoteSet<cRemoteData>(manager, ADVERT_SET_NAME, JSON, "vqdl002.dat");
    // This set has its own component type, and takes its name from `cAnalyticsABHelper`, the
    // component that is created at the end of this function.
    AddRemoteSet<cRemoteAssetData>(manager, cAnalyticsABHelper::ASSET_SET_NAME, JSON, "vqdl003.dat");

    Object::Create("Messages").Add<VQMessageManager>();
    Object::Create(cRemoteConfigClient::OBJECT_NAME).Add<cRemoteConfigClient>();
    Object::Create("ABHelper").Add<cAnalyticsABHelper>();
}

// The bridge and the manager refer to each other: the manager holds the bridge, and the bridge
// holds the name of the manager's object. Both are therefore created before either is set up.
void BuildAdverts() {
    auto& bridge = Object::Create("AdFrameworkInterface").Add<AdFrameworkInterface>();
    auto& manager = Object::Create("AdFrameworkManager").Add<AdFrameworkManager>();
    manager.m_AdNetworkInterface = bridge;
    manager.m_RemoteDataName = ADVERT_SET_NAME;
    // Read from the object itself, so renaming the object above does not break the callbacks. The
    // three function names below are plain strings and have to be kept in step with the manager by
    // hand.
    bridge.m_RewardCallbackObject = manager.GetObject().Name();
    bridge.m_RewardQueuedFunction = "RewardQueuedCallBack";
    bridge.m_RewardGivenFunction = "RewardGivenCallBack";
    bridge.m_AdvertHasAudioFunction = "AdvertHasAudioCallBack";

    Object::Create("VideoAds").Add<cVideoAdsManager>();
    Object::Create("FreeGems").Add<cFreeGemsManager>();
}

/// A pause schedules a call back for the next day, a word about friends for a player who is logged in and has some,
/// and a nudge before the week is out. None comes at night. Where the device shows only the subtitle, it is the
/// heading, and it has no names, since a subtitle's placeholders are not filled.
void SetGeneralReminders(cUserNotificationManager& manager) {
    using Manager = cUserNotificationManager;
    using enum Manager::eScheduleRule;
    using enum Manager::eScheduleTimes;
    using enum Manager::eNotificationRule;
    // An entry says when a reminder may come and which group its words are taken from, but not the
    // words. Each name in `m_ChooseFromGroups` has to match an `m_NotificationGroupName` in the
    // list below. The two rules of an entry are the ends of its window: "Friends" has the later
    // one, from _1700 to _2100, while the other two have _1000 to _2000.
    manager.m_LocalNotificationSchedule = {
        {.m_ScheduleName = "Tomorrow",
         .m_ChooseFromGroups = {"ComeBack"},
         .m_Days = 1,
         .m_Rules = {{DONT_SHOW_BEFORE, _1000}, {DONT_SHOW_AFTER, _2000}}},
        {.m_ScheduleName = "Friends",
         .m_ChooseFromGroups = {"Friends"},
         .m_Days = 3,
         .m_Rules = {{DONT_SHOW_BEFORE, _1700}, {DONT_SHOW_AFTER, _2100}}},
        {.m_ScheduleName = "Week",
         .m_ChooseFromGroups = {"Week"},
         .m_Days = 4,
         .m_Rules = {{DONT_SHOW_BEFORE, _1000}, {DONT_SHOW_AFTER, _2000}}},
    };
    // A group may have several entries, told apart by their rules. "ComeBack" has one for players
    // without a login and one for those with it, and "Friends" has one for the top of the
    // leaderboard and one for everybody else. The rules in each pair are opposites, so a new entry
    // for either group should keep to one side of them. "Week" has no rules and so does not depend
    // on the player. Each text option lists a title, a subtitle and a body, in that order.
    manager.m_LocalNotifications = {
        {.m_NotificationGroupName = "ComeBack",
         .m_TextOptions = {{"Notification/ComeBack/Title", "Notification/ComeBack/Title", "Notification/ComeBack/1"},
                           {"Notification/ComeBack/Title", "Notification/ComeBack/Title", "Notification/ComeBack/2"}},
         .m_Rules = {{REQUIRE_NO_FACEBOOK_LOGIN}}},
        {.m_NotificationGroupName = "ComeBack",
         .m_TextOptions = {{"Notification/ComeBack/Title", "Notification/ComeBack/Title",
                            "Notification/ComeBack/Player"}},
         .m_Rules = {{REQUIRE_FACEBOOK_LOGIN}}},
        {.m_NotificationGroupName = "Friends",
         .m_TextOptions = {{"Notification/Friends/BehindTitle", "Notification/Friends/Subtitle",
                            "Notification/Friends/Behind"}},
         .m_Rules = {{REQUIRE_NOT_TOP_OF_FACEBOOK_LEADERBOARD}}},
        {.m_NotificationGroupName = "Friends",
         .m_TextOptions = {{"Notification/Friends/AheadTitle", "Notification/Friends/Subtitle",
                            "Notification/Friends/Ahead"}},
         .m_Rules = {{REQUIRE_TOP_OF_FACEBOOK_LEADERBOARD}}},
        {.m_NotificationGroupName = "Week",
         .m_TextOptions = {{"Notification/Week/Title", "Notification/Week/Title", "Notification/Week/Body"}}},
    };
}

// The manager and the three components with rules and offers of their own share one object. The
// channels and the general reminders are set on the manager before those components are added.
void BuildReminders() {
    using enum cLocalNotificationChannel::eNotificationChannels;
    Object& object = Object::Create("Notifications");
    auto& manager = object.Add<cUserNotificationManager>();
    manager.m_LocalNotificationChannels = {
        {General, "Notification/Channels/General"},
        {FreeGift, "Notification/Channels/FreeGift"},
        {Offers, "Notification/Channels/Offers"},
    };
    SetGeneralReminders(manager);
    object.Add<cLocalNotificationRules_QK>().m_GiftsBetweenRequests = {2, 5};
    // Three bodies for the same reminder, as alternatives.
    object.Add<cLocalNotificationFreeGift>().m_NotificationOptions = {
        "Notification/FreeGiftBodies/1", "Notification/FreeGiftBodies/2", "Notification/FreeGiftBodies/3"};
    auto& offers = object.Add<cLocalNotificationPremiumCharacters>();
    offers.m_NotificationOptions_24Hours = {"Notification/Offer12Hours/1", "Notification/Offer12Hours/2"};
    offers.m_NotificationOptions_1Hour = {"Notification/Offer1Hour/1", "Notification/Offer1Hour/2"};
}

void BuildRatings() {
    Object& object = Object::Create("RateMe");
    object.Add<cRateMeManager>();
    object.Add<cRateMeRules_Tundrel>();
}

} // namespace

// The entries are fragments in lower case, while zone names are usually written like Europe/Paris,
// so a name has to be put in lower case before it is compared. "europe" then covers europe/paris
// without an entry for each city. A zone such as atlantic/canary does not contain it and needs its
// own line.
const std::vector<std::string>& ConsentZones() {
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static const std::vector<std::string> zones = {
        "europe",
        // Islands and outermost regions of the area, whose zones are named after another continent or ocean
        "atlantic/azores", "atlantic/madeira", "atlantic/canary", "africa/ceuta", "america/guadeloupe",
        "america/martinique", "america/cayenne", "america/marigot", "indian/reunion", "indian/mayotte", "asia/nicosia",
        "asia/famagusta", "atlantic/reykjavik", "atlantic/jan_mayen",
        // Older names, which a device may still report
        "cet", "eet", "met", "wet", "eire", "iceland", "poland", "portugal"};
    return zones;
}

void BuildServices() {
    BuildApp();
    // Comes before the adverts, so that the remote set exists by the time the advert manager is
    // given its name.
    BuildRemoteData();
    BuildAdverts();
    BuildReminders();
    BuildRatings();
}
