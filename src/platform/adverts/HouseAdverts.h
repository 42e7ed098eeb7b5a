#pragma once

#include "engine/core/Service.h"

#include <map>
#include <optional>
#include <string>

namespace platform {

/// What stands behind the advert plug-in's entry points: one video, the game's own advert, shown as a device overlay
/// on unscaled time. Watching it to the end pays the amount that was advertised when it began; closing it pays 0.
///
/// The configuration is JSON: {"rewards": {"FreeGems": 8, "Lockers": 0}} sets what locations pay, and 0 takes a
/// location's video away.
class HouseAdverts final : public engine::Service {
public:
    static constexpr float VIDEO_SECONDS = 5;
    /// A reward is also a number of flying icons.
    static constexpr int MAX_REWARD = 100;
    static constexpr int NEVER = -1;
    /// The timer event that is stamped when a video ends.
    static constexpr const char* VIDEO_EVENT = "RewardedVideo";

    /// The object that hears about videos, and the names of its messages.
    struct Callbacks {
        std::string m_Object;
        std::string m_RewardQueued;
        std::string m_RewardGiven;
        std::string m_HasAudio;
    };

    HouseAdverts();
    static HouseAdverts& Get() { return Service::Get<HouseAdverts>(); }

    /// The object that is asked to call DrainMessages.
    void SetBridgeObject(std::string name) { m_BridgeObject = std::move(name); }
    void SetCallbacks(Callbacks callbacks) { m_Callbacks = std::move(callbacks); }
    /// A configuration given before the start came from the hosts, and wins over `initialConfiguration`.
    void Start(const std::string& initialConfiguration);
    void Stop();
    bool IsStarted() const { return m_bStarted; }
    /// Starts from the built-in rewards each time. Text that is not a JSON object changes nothing.
    void Configure(const std::string& configuration);

    /// 0 where there is no video.
    int GetReward(const std::string& location) const;
    /// Each location pays in a currency of its own name. Null for an unknown location.
    const char* GetCurrency(const std::string& location) const;
    const std::string& GetLocations() const { return m_Locations; }
    /// Null when a video can be shown.
    const char* WhyNoVideo(const std::string& location) const;
    void ShowStatus() const;

    bool ShowVideo(const std::string& location, const std::string& currency);
    /// From inside ShowVideo until the video's reward has been delivered.
    bool IsActive() const { return m_Video || m_bRewardUndelivered; }
    /// 0 when no video plays.
    float GetSecondsLeft() const { return m_Video ? m_Video->secondsLeft : 0; }
    void DrainMessages();

    void StampEvent(const std::string& name);
    int GetSecondsSince(const std::string& event) const;

    bool m_bLogVideos = false;
    /// Kept for whoever reads them back; there is nothing for them to block.
    int m_nInterstitialBlockTime = 0;
    int m_nBannerBlockTime = 0;

private:
    struct Video {
        std::string currency;
        int reward = 0;
        float secondsLeft = VIDEO_SECONDS;
    };
    struct Message {
        std::string method;
        std::string argument;
    };

    void OnFrame() override;

    void EndVideo();
    void Queue(const std::string& method, std::string argument);

    std::string m_BridgeObject;
    Callbacks m_Callbacks;
    bool m_bStarted = false;
    bool m_bConfigured = false;
    std::map<std::string, int> m_Rewards;
    std::string m_Locations;
    std::optional<Video> m_Video;
    bool m_bRewardUndelivered = false;
    std::vector<Message> m_Messages;
    std::map<std::string, std::int64_t> m_Events;
};

} // namespace platform
