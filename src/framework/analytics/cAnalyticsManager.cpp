/*
 * Puts the player's consent in front of the analytics service, and keeps first-time milestones and
 * play time in Prefs. Consent arrives through the privacy listener registered in OnStart and sets
 * m_AnalyticsEnabled, which is checked before an event is forwarded; the video logs go through
 * NewDesignEvent and so obey the same check. Milestones and play time are stored locally whatever
 * the consent. OnCreate stamps the session start that the play-time figures depend on, and
 * OnDestroy adds the session to the stored total.
 */
#include "framework/analytics/cAnalyticsManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Prefs.h"
#include "framework/privacy/cPrivacyHelper.h"
#include "framework/social/cNativeSocialManager.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/formats/Numbers.h"
#include "platform/store/Store.h"

using namespace engine;
using platform::Analytics;
using Vantor::VantApp;
using Vantor::Store::cVantStoreManager;

namespace {

constexpr const char* PLAY_TIME_KEY = "PLAY_TIME";
constexpr const char* PREFS_FIRST_TIME_DEALS = "prefs_first_time_deals_screen";

/// Where each band of play time ends, in seconds. The last band has no end.
constexpr std::array<std::int64_t, 23> m_TimeBoundaries = {15,    30,    60,    120,   180,   240,    300,   600,
                                                           900,   1200,  1800,  2700,  3600,  7200,   14400, 21600,
                                                           28800, 36000, 54000, 72000, 86400, 172800, 259200};
// Name i belongs to the band that ends at boundary i, and the extra last name covers everything
// beyond. A new boundary needs a new name at the same position: one name too few still compiles
// and leaves a null pointer at the end, while one too many does not compile.
constexpr std::array<const char*, m_TimeBoundaries.size() + 1> m_TimeRangeNames = {
    "< 15 seconds", "15-30 seconds", "30-60 seconds", "1-2 mins",   "2-3 mins",   "3-4 mins",
    "4-5 mins",     "5-10 mins",     "10-15 mins",    "15-20 mins", "20-30 mins", "30-45 mins",
    "45-60 mins",   "1-2 hours",     "2-4 hours",     "4-6 hours",  "6-8 hours",  "8-10 hours",
    "10-15 hours",  "15-20 hours",   "20-24 hours",   "1-2 days",   "2-3 days",   "3+ days"};

// Only the first call for a key writes; later ones find it and cost no save. The save follows at
// once, so the mark does not depend on a later one.
void RememberMilestone(const char* key) {
    if (!Prefs::Has(key)) {
        Prefs::SetInt(key, 1);
        Prefs::Save();
    }
}

} // namespace

void cAnalyticsManager::OnCreate() {
    m_Instance = this;
    // GetSessionPlayTime subtracts this. Left at its initial 0, a session would appear to have
    // lasted since 1970.
    m_StartSessionTime = Clock::Now();
}

void cAnalyticsManager::OnStart() {
    // Purchases without m_Price are filtered out here. The lambda needs no capture, because the
    // event it raises is static.
    platform::Store::Get().m_OnItemPurchased.Add(this, [](const platform::StoreItem& item, const auto&) {
        if (item.m_Price)
            OnAfterItemPurchasedEvent.Raise(item);
    });
    cVantStoreManager::OnGiveCurrencyForFree.Add(this, &cAnalyticsManager::GiveCurrencyForFree);
    cVantStoreManager::OnGiveItemForFree.Add(this, &cAnalyticsManager::GiveItemForFree);
    Vantor::VQSocial::cNativeSocialManager::OnFirstEverAuthenticatedSuccess.Add(this,
                                                                                &cAnalyticsManager::LogFirstSignIn);
    // Until this listener is told of consent, m_AnalyticsEnabled keeps its initial false and
    // events are dropped.
    cPrivacyHelper::RegisterListener(this);
}

void cAnalyticsManager::OnDestroy() {
    cPrivacyHelper::UnregisterPrivacyListener(this);
    // Belongs at the end of the session and should run once, since it adds the session's full
    // length so far.
    IncreasePlayTime();
}

void cAnalyticsManager::OnConsentGiven(bool bConsented) {
    Analytics& service = Analytics::Get();
    // The exchange is reached only when consent is given, so a refusal does not use up the
    // one-time initialisation. For the sequence yes, no, yes the service is initialised once and
    // ends up enabled. Without a VantApp instance the version passed is empty.
    if (bConsented && !std::exchange(m_AnalyticsInitialised, true))
        service.Initialise(VantApp::m_Instance ? VantApp::m_Instance->m_BundleVersion : "");
    m_AnalyticsEnabled = bConsented;
    service.m_bReportErrors = bConsented;
    service.m_bReportAverageFrameRate = bConsented;
    service.m_bReportCriticalFrameRate = bConsented;
}

// Passes nullopt to say that the event has no value, which stays distinct from a value of 0 sent
// through the other overload.
void cAnalyticsManager::NewDesignEvent(const std::string& eventName, const Fields& fields) {
    if (m_AnalyticsEnabled)
        Analytics::Get().NewDesignEvent(eventName, std::nullopt, fields);
}

void cAnalyticsManager::NewDesignEvent(const std::string& eventName, float eventValue, const Fields& fields) {
    if (m_AnalyticsEnabled)
        Analytics::Get().NewDesignEvent(eventName, eventValue, fields);
}

void cAnalyticsManager::NewBusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType, const Fields& fields) {
    if (m_AnalyticsEnabled)
        Analytics::Get().NewBusinessEvent(currency, amount, itemType, itemId, cartType, fields);
}

void cAnalyticsManager::NewResourceEvent(platform::eResourceFlow flowType, const std::string& currency, float amount,
                                         const std::string& itemType, const std::string& itemId, const Fields& fields) {
    if (m_AnalyticsEnabled)
        Analytics::Get().NewResourceEvent(flowType, currency, amount, itemType, itemId, fields);
}

void cAnalyticsManager::NewProgressionEvent(eStatus status, const std::string& progression01, const Fields& fields) {
    SendProgression(status, {progression01}, std::nullopt, fields);
}

void cAnalyticsManager::NewProgressionEvent(eStatus status, const std::string& progression01, int score,
                                            const Fields& fields) {
    SendProgression(status, {progression01}, score, fields);
}

void cAnalyticsManager::NewProgressionEvent(eStatus status, const std::string& progression01,
                                            const std::string& progression02, const Fields& fields) {
    SendProgression(status, {progression01, progression02}, std::nullopt, fields);
}

void cAnalyticsManager::NewProgressionEvent(eStatus status, const std::string& progression01,
                                            const std::string& progression02, int score, const Fields& fields) {
    SendProgression(status, {progression01, progression02}, score, fields);
}

void cAnalyticsManager::NewProgressionEvent(eStatus status, const std::string& progression01,
                                            const std::string& progression02, const std::string& progression03,
                                            const Fields& fields) {
    SendProgression(status, {progression01, progression02, progression03}, std::nullopt, fields);
}

void cAnalyticsManager::NewProgressionEvent(eStatus status, const std::string& progression01,
                                            const std::string& progression02, const std::string& progression03,
                                            int score, const Fields& fields) {
    SendProgression(status, {progression01, progression02, progression03}, score, fields);
}

// All six NewProgressionEvent overloads end here, so the consent check is written once for them.
// The list holds one to three steps in the order given, and a missing score is nullopt, not 0.
void cAnalyticsManager::SendProgression(eStatus status, const std::vector<std::string>& steps, std::optional<int> score,
                                        const Fields& fields) {
    if (m_AnalyticsEnabled)
        Analytics::Get().NewProgressionEvent(status, steps, score, fields);
}

// The VantApp instance must exist by now, even without consent, because the event name is built
// before NewDesignEvent checks it. Location "Shop" on a local network gives
// "Video:Unavailable:Shop:Wifi".
void cAnalyticsManager::LogVideoUnavailable(const std::string& location) {
    NewDesignEvent("Video:Unavailable:" + location + ":" + GetOnlineStatusString(VantApp::m_Instance->m_OnlineStatus));
}

void cAnalyticsManager::LogVideoWatched(const std::string& location) {
    NewDesignEvent("Video:Watched:" + location);
}

void cAnalyticsManager::LogVideoNotComplete(const std::string& location) {
    NewDesignEvent("Video:NotComplete:" + location);
}

void cAnalyticsManager::LogVQMessagePress() {
    RememberMilestone(PREFS_FIRST_TIME_VQMESSAGE);
}

// The way the screen was entered is ignored: both kinds share one milestone.
void cAnalyticsManager::LogPremiumCharacterScreenEnter(ePremiumCharacterScreen) {
    RememberMilestone(PREFS_FIRST_TIME_PREMIUM_CHARACTER_SCREEN);
}

void cAnalyticsManager::LogLockerScreen() {
    RememberMilestone(PREFS_FIRST_TIME_LOCKERS);
}

void cAnalyticsManager::LogFreeGift() {
    RememberMilestone(PREFS_FIRST_TIME_FREE_GIFT);
}

// Only LOADING and LOCKER_SCREEN leave a mark; the other steps do nothing. LOCKER_SCREEN writes
// the deals key, which is separate from the one LogLockerScreen uses.
void cAnalyticsManager::LogFTUE(eFTUE eventType) {
    if (eventType == eFTUE::LOADING)
        RememberMilestone(PREFS_FIRST_TIME_GAME_LOAD);
    else if (eventType == eFTUE::LOCKER_SCREEN)
        RememberMilestone(PREFS_FIRST_TIME_DEALS);
}

std::int64_t cAnalyticsManager::GetSessionPlayTime() const {
    // The cast cuts to whole seconds, so 59.9 counts as 59.
    return static_cast<std::int64_t>(Clock::Now() - m_StartSessionTime);
}

std::int64_t cAnalyticsManager::GetTotalPlayTime() const {
    const std::int64_t stored = RestoreLong(PLAY_TIME_KEY, 0);
    std::int64_t total = 0;
    // The builtin returns true when the sum does not fit 64 bits; the stored total is then
    // returned without the session.
    return __builtin_add_overflow(stored, GetSessionPlayTime(), &total) ? stored : total;
}

// Replaces the stored text with stored plus session, without restarting the session clock. With
// 100 stored and 50 seconds played it writes 150; a second call ten seconds later would add 60 to
// that and write 210, not 160.
void cAnalyticsManager::IncreasePlayTime() {
    Prefs::SetString(PLAY_TIME_KEY, std::to_string(GetTotalPlayTime()));
}

std::string cAnalyticsManager::GetTimePlayedCategory() const {
    // Finds the first boundary strictly greater than the total, so a time equal to a boundary
    // belongs to the next band: 15 seconds gives index 1, "15-30 seconds". From 259200 on there is
    // no such boundary, and the end position, 23, selects "3+ days".
    const auto* band = std::ranges::upper_bound(m_TimeBoundaries, GetTotalPlayTime());
    return m_TimeRangeNames.at(band - m_TimeBoundaries.begin());
}

// The number is kept as decimal text. Text that does not parse gives the default, so for play time
// an unreadable entry counts as 0.
std::int64_t cAnalyticsManager::RestoreLong(const std::string& key, std::int64_t defaultValue) {
    return platform::ParseLong(Prefs::GetString(key)).value_or(defaultValue);
}

// Any status other than Wi-Fi or 3G is reported as "Offline".
std::string cAnalyticsManager::GetOnlineStatusString(VantApp::eOnlineStatus onlineStatus) {
    if (onlineStatus == VantApp::ONLINE_STATUS_WIFI)
        return "Wifi";
    return onlineStatus == VantApp::ONLINE_STATUS_3G ? "3G" : "Offline";
}
