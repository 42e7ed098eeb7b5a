#pragma once

#include <cstdint>

/// The entry points of the advert plug-in. It is linked into the game, and HouseAdverts does its work.
///
/// Texts are NUL-terminated UTF-8, or null for none; a returned text stays the plug-in's, so copy it at once.
/// Flags are 32-bit integers. Times are whole seconds, and -1 means never. Lists are separated by commas.
// NOLINTBEGIN(bugprone-reserved-identifier): the names are the plug-in's binary interface.
extern "C" {

// Life cycle, configuration and timers
void _AdFramework_setGDPRConsent(std::int32_t bConsented);
void _AdFramework_preInit(const char* gameObjectName);
void _AdFramework_init(const char* gameObjectName, const char* json, const char* uuid);
void _AdFramework_drainMessageQueue();
void _AdFramework_kill();
void _AdFramework_setRewardCallbacks(const char* callbackClass, const char* callbackRewardQueuedFunction,
                                     const char* callbackRewardFunction, const char* callbackRewardOfferWallFunction,
                                     const char* callbackReservedFunction, const char* callbackAdHasAudioFunction,
                                     const char* callbackBannerAdShowingFunction);
void _AdFramework_setNewData(const char* strData);
void _AdFramework_showNetworkStatus();
void _AdFramework_setListenToReachability(std::int32_t bListen);
void _AdFramework_setDeviceOrientation(std::int32_t bPortrait);
std::int32_t _AdFramework_getTimerEvent(const char* name);
void _AdFramework_setTimerEvent(const char* name);

// Rewarded videos
std::int32_t _AdFramework_hasRewardedVideoCache();
std::int32_t _AdFramework_showRewardedVideo(const char* pszLocation, const char* pszCurrency);
std::int32_t _AdFramework_canShowRewardedVideo(const char* pszLocation);
void _AdFramework_enableVideoLogMessages(std::int32_t bEnable);
std::int32_t _AdFramework_getRewardedVideoAvailableTime(const char* pszLocation);
std::int32_t _AdFramework_getTimeSinceRewardedVideo();
std::int32_t _AdFramework_getRewardedVideosRemaining(const char* pszLocation);
std::int32_t _AdFramework_getRewardForNonPremiumCurrency(const char* pszCurrency);
const char* _AdFramework_getRewardCurrencyForLocation(const char* pszLocation);
std::int32_t _AdFramework_getRewardValueForLocation(const char* pszLocation);
const char* _AdFramework_getRewardFallbackForLocation(const char* pszLocation);
std::int32_t _AdFramework_isActive();
const char* _AdFramework_testCanShowRewardedVideo(const char* pszLocation);
const char* _AdFramework_getRewardedVideoLocations();

// Interstitials, offer walls and banners: the house has none to show
std::int32_t _AdFramework_showOfferWall(const char* pszLocation);
std::int32_t _AdFramework_canShowOfferWall(const char* pszLocation);
std::int32_t _AdFramework_showInterstitial(const char* pszLocation);
std::int32_t _AdFramework_canShowInterstitial(const char* pszLocation);
std::int32_t _AdFramework_hasInterstitialCache();
void _AdFramework_enableOfferWallVCSCheck(std::int32_t bEnable, float fSetTickTimer);
std::int32_t _AdFramework_getInterstitialAvailableTime(const char* pszLocation);
std::int32_t _AdFramework_getTimeSinceInterstitial();
std::int32_t _AdFramework_getInterstitialsRemaining(const char* pszLocation);
void _AdFramework_cacheAdBanner();
std::int32_t _AdFramework_showAdBanner(const char* pszLocation);
void _AdFramework_hideAdBanner();
void _AdFramework_setInterstitialBlockTime(std::int32_t nSeconds);
std::int32_t _AdFramework_getInterstitialBlockTime();
void _AdFramework_setBannerBlockTime(std::int32_t nSeconds);
std::int32_t _AdFramework_getBannerBlockTime();
std::int32_t _AdFramework_getInterstitialSkipCount(const char* pszLocation);
void _AdFramework_resetInterstitialShownCounter(const char* pszLocation, std::int32_t bUseRemoteOffset);
const char* _AdFramework_testCanShowInterstitial(const char* pszLocation);
const char* _AdFramework_testCanShowOfferWall(const char* pszLocation);
const char* _AdFramework_testCanShowBanner(const char* pszLocation);
std::int32_t _AdFramework_getInterstitialsWillBlockTime();
std::int32_t _AdFramework_getVideosWillBlockTime();
std::int32_t _AdFramework_getInterstitialBlockInterstitialsTime();
std::int32_t _AdFramework_getVideosBlockInterstitialsTime();
const char* _AdFramework_getInterstitialLocations();
const char* _AdFramework_getBannerLocations();
const char* _AdFramework_getOfferWallLocations();
}
// NOLINTEND(bugprone-reserved-identifier)
