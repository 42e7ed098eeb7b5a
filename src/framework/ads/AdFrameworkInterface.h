#pragma once

#include "engine/core/Component.h"
#include "framework/privacy/IPrivacyListener.h"

#include <optional>
#include <string>

/// The one bridge to the advert plug-in. It starts the plug-in once the privacy outcome is known, whichever it is,
/// and lets the plug-in deliver its messages at most once a frame. A second bridge destroys its own object.
class AdFrameworkInterface final : public engine::Component, public IPrivacyListener {
public:
    /// A text that the plug-in may decline to give.
    using Text = std::optional<std::string>;

    static constexpr const char* FRAMEWORK_DLL = "durezidezi-hostplugin";

    static inline engine::Ref<AdFrameworkInterface> ms_Instance;

    /// The plug-in's first configuration, by store. This build reads Google's.
    std::string m_IOS_InitialiserJSON = "{}";
    std::string m_Google_InitialiserJSON = "{}";
    std::string m_Amazon_InitialiserJSON = "{}";

    /// The object, and the messages on it, to which the plug-in reports.
    std::string m_RewardCallbackObject;
    std::string m_RewardQueuedFunction;
    std::string m_RewardGivenFunction;
    std::string m_RewardOfferWallGivenFunction;
    std::string m_AdvertHasAudioFunction;
    std::string m_BannerAdShowingFunction;

    static engine::Ref<AdFrameworkInterface> GetInstance() { return ms_Instance; }

    void RegisterPrivacyListener();
    void UnregisterPrivacyListener();
    void OnConsentGiven(bool bConsented) override;
    void OnConsentBypassed() override;

    /// Starts the plug-in, the first time only.
    void Initialise();
    /// The plug-in's message that it has something to deliver.
    void DrainMessageQueue(const std::string& param);

    // The rest forward to the plug-in's entry points (platform/adverts/AdvertPlugin.h).

    // Configuration and timers
    void SetNewData(const std::string& data);
    void ShowNetworkStatus();
    void SetListenToReachability(bool bListen);
    void SetDeviceOrientation(bool bPortrait);
    int GetTimerEvent(const std::string& name);
    void SetTimerEvent(const std::string& name);

    // Rewarded videos
    bool HasRewardedVideoCache();
    bool ShowRewardedVideo(const std::string& location, const std::string& currency);
    bool CanShowRewardedVideo(const std::string& location);
    void EnableVideoLogMessages(bool bEnable);
    int GetRewardedVideoAvailableTime(const std::string& location);
    int GetTimeSinceRewardedVideo();
    int GetRewardedVideosRemaining(const std::string& location);
    int GetRewardForNonPremiumCurrency(const std::string& currency);
    Text GetRewardCurrencyForLocation(const std::string& location);
    int GetRewardValueForLocation(const std::string& location);
    Text GetRewardFallbackForLocation(const std::string& location);
    bool IsActive();
    Text TestCanShowRewardedVideo(const std::string& location);
    Text GetRewardedVideoLocations();

    // Interstitials, offer walls and banners
    bool ShowOfferWall(const std::string& location);
    bool CanShowOfferWall(const std::string& location);
    bool ShowInterstitial(const std::string& location);
    bool CanShowInterstitial(const std::string& location);
    bool HasInterstitialCache();
    void EnableOfferWallVCSCheck(bool bEnable, float fSetTickTimer);
    int GetInterstitialAvailableTime(const std::string& location);
    int GetTimeSinceInterstitial();
    int GetInterstitialsRemaining(const std::string& location);
    void CacheBanner();
    bool ShowBanner(const std::string& location);
    void HideBanner();
    void SetInterstitialBlockTime(int nSeconds);
    int GetInterstitialBlockTime();
    void SetBannerBlockTime(int nSeconds);
    int GetBannerBlockTime();
    int GetInterstitialSkipCount(const std::string& location);
    void ResetInterstitialShownCounter(const std::string& location, bool bUseRemoteOffset);
    Text TestCanShowInterstitial(const std::string& location);
    Text TestCanShowOfferWall(const std::string& location);
    Text TestCanShowBanner(const std::string& location);
    int GetInterstitialsWillBlockTime();
    int GetVideosWillBlockTime();
    int GetInterstitialBlockedByInterstitialTime();
    int GetInterstitialBlockedByRewardedVideoTime();
    Text GetInterstitialLocations();
    Text GetBannerLocations();
    Text GetOfferWallLocations();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    /// This is the one bridge, not a second copy.
    bool m_bLive = false;
    bool m_InitialiseCalled = false;
    bool m_MessageQueueNeedsDraining = false;
};
