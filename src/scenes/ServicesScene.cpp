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

constexpr const char* ADVERT_SET_NAME = "adverts";

void BuildApp() {
    Object::Create(VantApp::OBJECT_NAME).Add<VantApp>().m_VersionXML = Assets::ReadText("version.xml");
    Object::Create("Privacy").Add<cPrivacyHelper>().m_EUZoneStrings = ConsentZones();
    Object::Create("Analytics").Add<cAnalyticsManager>();
}

template <class Set>
void AddRemoteSet(Object& manager, const char* name, cRemoteData::eFileType fileType, const char* savedCopyName) {
    Set& set = manager.Add<Set>();
    set.m_CRCName = name;
    set.m_FileType = fileType;
    set.m_SaveAsFileName = savedCopyName;
}

void BuildRemoteData() {
    using enum cRemoteData::eFileType;
    Object& manager = Object::Create("RemoteData");
    manager.Add<cRemoteDataManager>().m_RemoteGameName = "pellomar";
    AddRemoteSet<cRemoteData>(manager, "tweakables", XML, "vqdl001.dat");
    AddRemoteSet<cRemoteData>(manager, ADVERT_SET_NAME, JSON, "vqdl002.dat");
    AddRemoteSet<cRemoteAssetData>(manager, cAnalyticsABHelper::ASSET_SET_NAME, JSON, "vqdl003.dat");

    Object::Create("Messages").Add<VQMessageManager>();
    Object::Create(cRemoteConfigClient::OBJECT_NAME).Add<cRemoteConfigClient>();
    Object::Create("ABHelper").Add<cAnalyticsABHelper>();
}

void BuildAdverts() {
    auto& bridge = Object::Create("AdFrameworkInterface").Add<AdFrameworkInterface>();
    auto& manager = Object::Create("AdFrameworkManager").Add<AdFrameworkManager>();
    manager.m_AdNetworkInterface = bridge;
    manager.m_RemoteDataName = ADVERT_SET_NAME;
    bridge.m_RewardCallbackObject = manager.GetObject().Name();
    bridge.m_RewardQueuedFunction = "RewardQueuedCallBack";
    bridge.m_RewardGivenFunction = "RewardGivenCallBack";
    bridge.m_AdvertHasAudioFunction = "AdvertHasAudioCallBack";

    Object::Create("VideoAds").Add<cVideoAdsManager>();
    Object::Create("FreeGems").Add<cFreeGemsManager>();
}

void BuildReminders() {
    using enum cLocalNotificationChannel::eNotificationChannels;
    Object& object = Object::Create("Notifications");
    object.Add<cUserNotificationManager>().m_LocalNotificationChannels = {
        {General, "Notification/Channels/General"},
        {FreeGift, "Notification/Channels/FreeGift"},
        {Offers, "Notification/Channels/Offers"},
    };
    object.Add<cLocalNotificationRules_QK>().m_GiftsBetweenRequests = {2, 5};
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

const std::vector<std::string>& ConsentZones() {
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
    BuildRemoteData();
    BuildAdverts();
    BuildReminders();
    BuildRatings();
}
