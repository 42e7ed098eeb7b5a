/*
 * Passes each call straight to one entry point of the plug-in and keeps no state. Strings go out
 * as C pointers, integer flags come back as bools and texts as optional copies, while numbers pass
 * unchanged. Nothing here looks at `m_InitialiseCalled`, so calls reach the plug-in whether or not
 * `Initialise` has run.
 */
#include "framework/ads/AdFrameworkInterface.h"

#include "platform/adverts/AdvertPlugin.h"

namespace {

// Null becomes an empty optional, while "" becomes a present but empty string, so callers can tell
// the two apart. The characters are copied, so the result doesn't depend on how long the plug-in
// keeps its buffer.
AdFrameworkInterface::Text Copy(const char* text) {
    return text != nullptr ? AdFrameworkInterface::Text(text) : std::nullopt;
}

} // namespace

void AdFrameworkInterface::SetNewData(const std::string& data) {
    // The pointer is good only while `data` lives and is unchanged, and the plug-in reads the text
    // up to the first null character.
    _AdFramework_setNewData(data.c_str());
}

void AdFrameworkInterface::ShowNetworkStatus() {
    _AdFramework_showNetworkStatus();
}

void AdFrameworkInterface::SetListenToReachability(bool bListen) {
    // `Initialise` already turns this on, right after it sets the reward callbacks.
    _AdFramework_setListenToReachability(bListen);
}

void AdFrameworkInterface::SetDeviceOrientation(bool bPortrait) {
    _AdFramework_setDeviceOrientation(bPortrait);
}

int AdFrameworkInterface::GetTimerEvent(const std::string& name) {
    return _AdFramework_getTimerEvent(name.c_str());
}

void AdFrameworkInterface::SetTimerEvent(const std::string& name) {
    // Only the name is sent; no time or value goes with it.
    _AdFramework_setTimerEvent(name.c_str());
}

bool AdFrameworkInterface::HasRewardedVideoCache() {
    // Any result other than zero counts as true, negative ones included; the other bool getters
    // follow the same rule.
    return _AdFramework_hasRewardedVideoCache() != 0;
}

bool AdFrameworkInterface::ShowRewardedVideo(const std::string& location, const std::string& currency) {
    // The location goes first, then the currency; both are strings, so the compiler won't notice a
    // swap. The result is only the plug-in's immediate answer: rewards are reported through the
    // callbacks that `Initialise` names.
    return _AdFramework_showRewardedVideo(location.c_str(), currency.c_str()) != 0;
}

bool AdFrameworkInterface::CanShowRewardedVideo(const std::string& location) {
    return _AdFramework_canShowRewardedVideo(location.c_str()) != 0;
}

void AdFrameworkInterface::EnableVideoLogMessages(bool bEnable) {
    _AdFramework_enableVideoLogMessages(bEnable);
}

int AdFrameworkInterface::GetRewardedVideoAvailableTime(const std::string& location) {
    // The number comes back as the plug-in gives it, with no change of unit and no check for
    // special values.
    return _AdFramework_getRewardedVideoAvailableTime(location.c_str());
}

int AdFrameworkInterface::GetTimeSinceRewardedVideo() {
    return _AdFramework_getTimeSinceRewardedVideo();
}

int AdFrameworkInterface::GetRewardedVideosRemaining(const std::string& location) {
    return _AdFramework_getRewardedVideosRemaining(location.c_str());
}

int AdFrameworkInterface::GetRewardForNonPremiumCurrency(const std::string& currency) {
    // Looked up by currency, whereas `GetRewardValueForLocation` goes by location.
    return _AdFramework_getRewardForNonPremiumCurrency(currency.c_str());
}

AdFrameworkInterface::Text AdFrameworkInterface::GetRewardCurrencyForLocation(const std::string& location) {
    // Test the optional before use: it is empty when the plug-in returns null.
    return Copy(_AdFramework_getRewardCurrencyForLocation(location.c_str()));
}

int AdFrameworkInterface::GetRewardValueForLocation(const std::string& location) {
    // A plain number has no empty state, unlike the texts for the same location, so a zero is all
    // that a caller would see.
    return _AdFramework_getRewardValueForLocation(location.c_str());
}

AdFrameworkInterface::Text AdFrameworkInterface::GetRewardFallbackForLocation(const std::string& location) {
    return Copy(_AdFramework_getRewardFallbackForLocation(location.c_str()));
}

bool AdFrameworkInterface::IsActive() {
    return _AdFramework_isActive() != 0;
}

AdFrameworkInterface::Text AdFrameworkInterface::TestCanShowRewardedVideo(const std::string& location) {
    // Gives a text where `CanShowRewardedVideo` gives a bool. An empty optional means only that
    // the plug-in returned null, and shouldn't be read as a no.
    return Copy(_AdFramework_testCanShowRewardedVideo(location.c_str()));
}

AdFrameworkInterface::Text AdFrameworkInterface::GetRewardedVideoLocations() {
    // All the locations arrive in one string, which is handed on undivided.
    return Copy(_AdFramework_getRewardedVideoLocations());
}

bool AdFrameworkInterface::ShowOfferWall(const std::string& location) {
    return _AdFramework_showOfferWall(location.c_str()) != 0;
}

bool AdFrameworkInterface::CanShowOfferWall(const std::string& location) {
    return _AdFramework_canShowOfferWall(location.c_str()) != 0;
}

bool AdFrameworkInterface::ShowInterstitial(const std::string& location) {
    return _AdFramework_showInterstitial(location.c_str()) != 0;
}

bool AdFrameworkInterface::CanShowInterstitial(const std::string& location) {
    return _AdFramework_canShowInterstitial(location.c_str()) != 0;
}

bool AdFrameworkInterface::HasInterstitialCache() {
    // Takes no location, so it can't stand in for `CanShowInterstitial`, which asks about a
    // particular one.
    return _AdFramework_hasInterstitialCache() != 0;
}

void AdFrameworkInterface::EnableOfferWallVCSCheck(bool bEnable, float fSetTickTimer) {
    _AdFramework_enableOfferWallVCSCheck(bEnable, fSetTickTimer);
}

int AdFrameworkInterface::GetInterstitialAvailableTime(const std::string& location) {
    return _AdFramework_getInterstitialAvailableTime(location.c_str());
}

int AdFrameworkInterface::GetTimeSinceInterstitial() {
    return _AdFramework_getTimeSinceInterstitial();
}

int AdFrameworkInterface::GetInterstitialsRemaining(const std::string& location) {
    return _AdFramework_getInterstitialsRemaining(location.c_str());
}

void AdFrameworkInterface::CacheBanner() {
    // The plug-in says "AdBanner" for caching, showing and hiding, but plain "Banner" for the
    // block time, the test and the locations; search for both.
    _AdFramework_cacheAdBanner();
}

bool AdFrameworkInterface::ShowBanner(const std::string& location) {
    return _AdFramework_showAdBanner(location.c_str()) != 0;
}

void AdFrameworkInterface::HideBanner() {
    // Takes no location and reports no result, unlike `ShowBanner`.
    _AdFramework_hideAdBanner();
}

void AdFrameworkInterface::SetInterstitialBlockTime(int nSeconds) {
    // Neither this nor the setter for banners checks the range: zero and negative values go
    // through as they are.
    _AdFramework_setInterstitialBlockTime(nSeconds);
}

int AdFrameworkInterface::GetInterstitialBlockTime() {
    return _AdFramework_getInterstitialBlockTime();
}

void AdFrameworkInterface::SetBannerBlockTime(int nSeconds) {
    _AdFramework_setBannerBlockTime(nSeconds);
}

int AdFrameworkInterface::GetBannerBlockTime() {
    return _AdFramework_getBannerBlockTime();
}

int AdFrameworkInterface::GetInterstitialSkipCount(const std::string& location) {
    return _AdFramework_getInterstitialSkipCount(location.c_str());
}

void AdFrameworkInterface::ResetInterstitialShownCounter(const std::string& location, bool bUseRemoteOffset) {
    // The flag is only passed on; the counter itself is kept by the plug-in.
    _AdFramework_resetInterstitialShownCounter(location.c_str(), bUseRemoteOffset);
}

AdFrameworkInterface::Text AdFrameworkInterface::TestCanShowInterstitial(const std::string& location) {
    return Copy(_AdFramework_testCanShowInterstitial(location.c_str()));
}

AdFrameworkInterface::Text AdFrameworkInterface::TestCanShowOfferWall(const std::string& location) {
    return Copy(_AdFramework_testCanShowOfferWall(location.c_str()));
}

AdFrameworkInterface::Text AdFrameworkInterface::TestCanShowBanner(const std::string& location) {
    return Copy(_AdFramework_testCanShowBanner(location.c_str()));
}

int AdFrameworkInterface::GetInterstitialsWillBlockTime() {
    return _AdFramework_getInterstitialsWillBlockTime();
}

int AdFrameworkInterface::GetVideosWillBlockTime() {
    return _AdFramework_getVideosWillBlockTime();
}

int AdFrameworkInterface::GetInterstitialBlockedByInterstitialTime() {
    // The plug-in's name for this has "Block" in the middle; it isn't the "WillBlock" entry point
    // that `GetInterstitialsWillBlockTime` calls.
    return _AdFramework_getInterstitialBlockInterstitialsTime();
}

int AdFrameworkInterface::GetInterstitialBlockedByRewardedVideoTime() {
    // The two names look at it from opposite sides: interstitials blocked by a rewarded video
    // here, videos that block interstitials in the plug-in. `GetVideosWillBlockTime` calls a
    // different entry point.
    return _AdFramework_getVideosBlockInterstitialsTime();
}

AdFrameworkInterface::Text AdFrameworkInterface::GetInterstitialLocations() {
    return Copy(_AdFramework_getInterstitialLocations());
}

AdFrameworkInterface::Text AdFrameworkInterface::GetBannerLocations() {
    return Copy(_AdFramework_getBannerLocations());
}

AdFrameworkInterface::Text AdFrameworkInterface::GetOfferWallLocations() {
    // One string again, as for the other lists of locations, and an empty optional if the plug-in
    // returns null.
    return Copy(_AdFramework_getOfferWallLocations());
}
