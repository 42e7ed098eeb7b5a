#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <map>
#include <optional>
#include <string>

class AdFrameworkInterface;

namespace Vantor::RemoteData {
class cRemoteData;
}

/// The adverts as the game sees them: it starts rewarded videos, keeps what the last one of each currency paid, and
/// hands the remote advert configuration to the plug-in. A second manager destroys its own object.
class AdFrameworkManager final : public engine::Component {
public:
    static inline engine::Ref<AdFrameworkManager> m_Instance;
    /// Raised with each report of whether the advert on screen makes sound.
    static inline engine::Event<bool> AdvertsHaveAudio;

    /// The remote data set that holds the advert configuration, if any.
    std::string m_RemoteDataName;
    engine::Ref<AdFrameworkInterface> m_AdNetworkInterface;

    static engine::Ref<AdFrameworkManager> GetInstance() { return m_Instance; }

    /// True when a video has started: the game's input is then blocked until it ends, and the currency's last reward
    /// is 0 until this video pays.
    bool ShowRewardedVideo(const std::string& location, const std::string& strCurrency);
    bool CanShowRewardedVideo(const std::string& location) const;
    /// Interstitials are never shown: this only records that one was asked for.
    bool ShowInterstitial(const std::string& location);
    bool CanShowInterstitial(const std::string& location) const;
    /// An advert is on screen.
    bool IsActive() const;

    int GetLastReward(const std::string& currency) const;
    void SetupReward(const std::string& currency, int amount);
    bool DoesAdvertHaveAudio() const { return m_AdHasAudio; }
    const std::optional<std::string>& GetQueuedString() const { return m_QueuedString; }

    // Messages from the plug-in

    void RewardQueuedCallBack(const std::string& message);
    /// A JSON object: the currency with its amount, and optionally "error" and "extra".
    void RewardGivenCallBack(const std::string& message);
    void AdvertHasAudioCallBack(const std::string& message);

    void OnRemoteDataProcessed(Vantor::RemoteData::cRemoteData& remoteData, const std::string& crcName);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void LinkRemoteData();
    void UpdateAdFrameworkWithNewData();

    engine::Ref<Vantor::RemoteData::cRemoteData> m_RemoteData;
    std::optional<std::string> m_QueuedString;
    bool m_AdHasAudio = false;
    std::map<std::string, int> m_Rewards;
};
