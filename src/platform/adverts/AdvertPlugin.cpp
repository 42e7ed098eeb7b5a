/*
 * Forwards a flat C interface to the HouseAdverts service, turning null texts into empty strings
 * on the way in and truth values into 0 or 1 on the way out. The rewarded video queries rest on
 * two questions, what a location pays and why no video can be shown there. Results come back
 * later: the service queues messages until the drain entry point is called. Interstitials, offer
 * walls and banners get fixed answers, apart from two block times that are stored and read back.
 */
#include "platform/adverts/AdvertPlugin.h"

#include "platform/adverts/HouseAdverts.h"

#include <limits>

using platform::HouseAdverts;

namespace {

constexpr std::int32_t NEVER = HouseAdverts::NEVER;
// Reported as the videos remaining wherever a location pays, as no tally of shown videos is kept.
constexpr std::int32_t UNLIMITED = std::numeric_limits<std::int32_t>::max();
constexpr const char* NOT_OFFERED = "Only rewarded videos are offered";

// Building a std::string from a null pointer is undefined, so null becomes empty text here.
std::string Text(const char* text) {
    return text != nullptr ? text : "";
}

} // namespace

// Life cycle, configuration and timers

void _AdFramework_setGDPRConsent(std::int32_t) {
    // The house advert collects nothing, so it runs the same with or without consent.
}

// Names the bridge object without starting the service; until init has run, videos are refused
// with "Not started".
void _AdFramework_preInit(const char* gameObjectName) {
    HouseAdverts::Get().SetBridgeObject(Text(gameObjectName));
}

// The name given here replaces the one from preInit. The JSON is used only if no configuration has
// been accepted before.
void _AdFramework_init(const char* gameObjectName, const char* json, const char*) {
    HouseAdverts::Get().SetBridgeObject(Text(gameObjectName));
    HouseAdverts::Get().Start(Text(json));
}

// Answers the request that HouseAdverts::Queue sends to the bridge object. Until this runs,
// callbacks wait and a finished video still counts as active.
void _AdFramework_drainMessageQueue() {
    HouseAdverts::Get().DrainMessages();
}

// Also closes an advert in front and drops undelivered messages, a pending reward among them.
void _AdFramework_kill() {
    HouseAdverts::Get().Stop();
}

void _AdFramework_setRewardCallbacks(const char* callbackClass, const char* callbackRewardQueuedFunction,
                                     const char* callbackRewardFunction, const char*, const char*,
                                     const char* callbackAdHasAudioFunction, const char*) {
    // The order must match the members of Callbacks. The names for offer walls, banners and the
    // reserved callback are not kept.
    HouseAdverts::Get().SetCallbacks({Text(callbackClass), Text(callbackRewardQueuedFunction),
                                      Text(callbackRewardFunction), Text(callbackAdHasAudioFunction)});
}

// May come before init, whose own JSON is then passed over if this one was accepted.
void _AdFramework_setNewData(const char* strData) {
    HouseAdverts::Get().Configure(Text(strData));
}

void _AdFramework_showNetworkStatus() {
    HouseAdverts::Get().ShowStatus();
}

void _AdFramework_setListenToReachability(std::int32_t) {
    // The house advert is part of the game and needs no network.
}

void _AdFramework_setDeviceOrientation(std::int32_t) {
    // The advert is laid out for whatever shape the window has.
}

std::int32_t _AdFramework_getTimerEvent(const char* name) {
    return HouseAdverts::Get().GetSecondsSince(Text(name));
}

void _AdFramework_setTimerEvent(const char* name) {
    HouseAdverts::Get().StampEvent(Text(name));
}

// Rewarded videos

std::int32_t _AdFramework_hasRewardedVideoCache() {
    // There is nothing to fetch, so the cache counts as filled from init until kill.
    return HouseAdverts::Get().IsStarted();
}

std::int32_t _AdFramework_showRewardedVideo(const char* pszLocation, const char* pszCurrency) {
    return HouseAdverts::Get().ShowVideo(Text(pszLocation), Text(pszCurrency));
}

// Asks the same question as ShowVideo does before it starts, so the two agree while the state
// stays unchanged.
std::int32_t _AdFramework_canShowRewardedVideo(const char* pszLocation) {
    return HouseAdverts::Get().WhyNoVideo(Text(pszLocation)) == nullptr;
}

void _AdFramework_enableVideoLogMessages(std::int32_t bEnable) {
    HouseAdverts::Get().m_bLogVideos = bEnable != 0;
}

std::int32_t _AdFramework_getRewardedVideoAvailableTime(const char* pszLocation) {
    // Looks at the reward alone, not at whether the service is started or busy: a location paying
    // 8 gives 0 seconds to wait, one set to 0 gives -1.
    return HouseAdverts::Get().GetReward(Text(pszLocation)) > 0 ? 0 : NEVER;
}

std::int32_t _AdFramework_getTimeSinceRewardedVideo() {
    return HouseAdverts::Get().GetSecondsSince(HouseAdverts::VIDEO_EVENT);
}

std::int32_t _AdFramework_getRewardedVideosRemaining(const char* pszLocation) {
    return HouseAdverts::Get().GetReward(Text(pszLocation)) > 0 ? UNLIMITED : 0;
}

std::int32_t _AdFramework_getRewardForNonPremiumCurrency(const char* pszCurrency) {
    // The currency is looked up as a location, which works because the two share their names.
    return HouseAdverts::Get().GetReward(Text(pszCurrency));
}

// The text belongs to a key of the reward map, which Configure rebuilds, so it must be copied
// before then.
const char* _AdFramework_getRewardCurrencyForLocation(const char* pszLocation) {
    return HouseAdverts::Get().GetCurrency(Text(pszLocation));
}

std::int32_t _AdFramework_getRewardValueForLocation(const char* pszLocation) {
    return HouseAdverts::Get().GetReward(Text(pszLocation));
}

const char* _AdFramework_getRewardFallbackForLocation(const char*) {
    return nullptr;
}

std::int32_t _AdFramework_isActive() {
    // Stays 1 after the advert has closed, until its reward message has been drained.
    return HouseAdverts::Get().IsActive();
}

const char* _AdFramework_testCanShowRewardedVideo(const char* pszLocation) {
    const char* reason = HouseAdverts::Get().WhyNoVideo(Text(pszLocation));
    return reason != nullptr ? reason : "Ready";
}

// The list is built once, at construction, and still names locations whose reward is set to 0.
const char* _AdFramework_getRewardedVideoLocations() {
    return HouseAdverts::Get().GetLocations().c_str();
}

// Interstitials, offer walls and banners: the house has none to show

std::int32_t _AdFramework_showOfferWall(const char*) {
    return 0;
}

std::int32_t _AdFramework_canShowOfferWall(const char*) {
    return 0;
}

std::int32_t _AdFramework_showInterstitial(const char*) {
    return 0;
}

std::int32_t _AdFramework_canShowInterstitial(const char*) {
    return 0;
}

std::int32_t _AdFramework_hasInterstitialCache() {
    return 0;
}

void _AdFramework_enableOfferWallVCSCheck(std::int32_t, float) {}

std::int32_t _AdFramework_getInterstitialAvailableTime(const char*) {
    // For the kinds that are not offered, times are NEVER and counts are 0.
    return NEVER;
}

std::int32_t _AdFramework_getTimeSinceInterstitial() {
    return NEVER;
}

std::int32_t _AdFramework_getInterstitialsRemaining(const char*) {
    return 0;
}

void _AdFramework_cacheAdBanner() {}

std::int32_t _AdFramework_showAdBanner(const char*) {
    return 0;
}

void _AdFramework_hideAdBanner() {}

void _AdFramework_setInterstitialBlockTime(std::int32_t nSeconds) {
    // The checks before a rewarded video do not consult this value.
    HouseAdverts::Get().m_nInterstitialBlockTime = nSeconds;
}

std::int32_t _AdFramework_getInterstitialBlockTime() {
    return HouseAdverts::Get().m_nInterstitialBlockTime;
}

void _AdFramework_setBannerBlockTime(std::int32_t nSeconds) {
    HouseAdverts::Get().m_nBannerBlockTime = nSeconds;
}

std::int32_t _AdFramework_getBannerBlockTime() {
    return HouseAdverts::Get().m_nBannerBlockTime;
}

std::int32_t _AdFramework_getInterstitialSkipCount(const char*) {
    return 0;
}

void _AdFramework_resetInterstitialShownCounter(const char*, std::int32_t) {}

const char* _AdFramework_testCanShowInterstitial(const char*) {
    return NOT_OFFERED;
}

const char* _AdFramework_testCanShowOfferWall(const char*) {
    return NOT_OFFERED;
}

const char* _AdFramework_testCanShowBanner(const char*) {
    return NOT_OFFERED;
}

std::int32_t _AdFramework_getInterstitialsWillBlockTime() {
    return 0;
}

std::int32_t _AdFramework_getVideosWillBlockTime() {
    return 0;
}

std::int32_t _AdFramework_getInterstitialBlockInterstitialsTime() {
    return 0;
}

std::int32_t _AdFramework_getVideosBlockInterstitialsTime() {
    return 0;
}

const char* _AdFramework_getInterstitialLocations() {
    return "";
}

const char* _AdFramework_getBannerLocations() {
    return "";
}

const char* _AdFramework_getOfferWallLocations() {
    return "";
}
