/*
 * Plays one advert at a time as a device overlay and reports to the game through queued messages.
 * ShowVideo fixes the reward and opens the overlay, OnFrame counts the time down and closes it,
 * and the overlay's close handler, EndVideo, settles the payment by the time left. Queue stores a
 * message and asks the bridge object for a drain; DrainMessages delivers what is stored and clears
 * the flag that holds back the next video.
 */
#include "platform/adverts/HouseAdverts.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "platform/device/DeviceOverlays.h"
#include "platform/formats/Json.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace platform {
namespace {

constexpr int ERROR_CLOSED_EARLY = 1;
/// The game configures the adverts from this remote data set.
constexpr const char* CONFIGURATION_SOURCE = "the set \"adverts\"";

// These names are the full set of locations: Configure changes their amounts but adds none.
std::map<std::string, int> BuiltInRewards() {
    return {{"FreeGems", 5},     {"ContinueCrash", 1}, {"ContinueJump", 1},
            {"ContinueLand", 1}, {"Lockers", 1},       {"FreeGift", 1}};
}

bool IsAdvertInFront() {
    return DeviceOverlays::Get().GetKind() == eOverlay::ADVERT;
}

} // namespace

HouseAdverts::HouseAdverts() : m_Rewards(BuiltInRewards()) {
    // The map is sorted, so the list starts with "ContinueCrash,ContinueJump".
    for (const auto& [location, reward] : m_Rewards)
        m_Locations += (m_Locations.empty() ? "" : ",") + location;
}

void HouseAdverts::Start(const std::string& initialConfiguration) {
    m_bStarted = true;
    if (!m_bConfigured)
        Configure(initialConfiguration);
}

void HouseAdverts::Stop() {
    // Closing comes before the resets, because EndVideo raises the reward flag and queues messages
    // that they then drop.
    if (IsAdvertInFront())
        DeviceOverlays::Get().Close(eOverlayButton::OVERLAY_CLOSE);
    m_bStarted = false;
    m_bRewardUndelivered = false;
    m_Messages.clear();
}

void HouseAdverts::Configure(const std::string& configuration) {
    const Json object = ParseJson(configuration);
    if (!object.is_object())
        return;
    m_bConfigured = true;
    // Without this, a location missing from the new data would keep the amount from the previous
    // configuration.
    m_Rewards = BuiltInRewards();
    const JsonReader rewards = JsonReader(object, CONFIGURATION_SOURCE).Object("rewards");
    // For FreeGems, 250 becomes 100, -3 becomes 0, and a missing entry leaves 5.
    for (auto& [location, reward] : m_Rewards)
        reward = std::clamp(rewards.Int(location).value_or(reward), 0, MAX_REWARD);
}

int HouseAdverts::GetReward(const std::string& location) const {
    const auto found = m_Rewards.find(location);
    return found != m_Rewards.end() ? found->second : 0;
}

const char* HouseAdverts::GetCurrency(const std::string& location) const {
    const auto found = m_Rewards.find(location);
    return found != m_Rewards.end() ? found->first.c_str() : nullptr;
}

const char* HouseAdverts::WhyNoVideo(const std::string& location) const {
    if (!m_bStarted)
        return "Not started";
    if (IsActive())
        return "An advert is showing";
    return GetReward(location) > 0 ? nullptr : "No video at this location";
}

void HouseAdverts::ShowStatus() const {
    Overlay alert{.m_Kind = eOverlay::ALERT, .m_Title = "House adverts", .m_OkLabel = "OK"};
    for (const auto& [location, reward] : m_Rewards) {
        const char* reason = WhyNoVideo(location);
        alert.m_Message += fmt::format("{}: {}\n", location, reason ? reason : fmt::format("pays {}", reward));
    }
    DeviceOverlays::Get().Show(std::move(alert));
}

bool HouseAdverts::ShowVideo(const std::string& location, const std::string& currency) {
    const char* reason = WhyNoVideo(location);
    if (m_bLogVideos)
        Log::Info("Rewarded video at {}: {}", location, reason ? reason : "Started");
    if (reason)
        return false;
    // Set before the overlay is shown, so IsActive already holds by then. The reward is copied, so
    // a later Configure does not alter this video.
    m_Video = Video{currency, GetReward(location)};
    DeviceOverlays::Get().Show({.m_Kind = eOverlay::ADVERT, .m_OnClosed = [this](eOverlayButton) { EndVideo(); }});
    Queue(m_Callbacks.m_RewardQueued, currency);
    Queue(m_Callbacks.m_HasAudio, "1");
    return true;
}

void HouseAdverts::DrainMessages() {
    // The list is emptied before sending, so a message queued by a receiver goes into a fresh list
    // and not into the one being walked.
    for (const Message& message : std::exchange(m_Messages, {}))
        Messages::Send(m_Callbacks.m_Object, message.method, message.argument);
    // Cleared after the sending, so a receiver that asks for another video meanwhile is refused.
    m_bRewardUndelivered = false;
}

void HouseAdverts::StampEvent(const std::string& name) {
    m_Events[name] = Clock::UnixSeconds();
}

int HouseAdverts::GetSecondsSince(const std::string& event) const {
    const auto found = m_Events.find(event);
    return found != m_Events.end() ? static_cast<int>(Clock::UnixSeconds() - found->second) : NEVER;
}

void HouseAdverts::OnFrame() {
    // The countdown pauses while the overlay in front is not the advert.
    if (!m_Video || !IsAdvertInFront())
        return;
    m_Video->secondsLeft -= Time::UnscaledDelta();
    if (m_Video->secondsLeft <= 0)
        DeviceOverlays::Get().Close(eOverlayButton::OVERLAY_OK);
}

void HouseAdverts::EndVideo() {
    // Takes the video out of the member. If there was none, the default has its full time left and
    // counts as unwatched.
    const Video video = std::exchange(m_Video, std::nullopt).value_or(Video());
    const bool watched = video.secondsLeft <= 0;
    // A watched FreeGems video paying 5 gives {"FreeGems": 5, "error": 0}; closed early, it gives
    // 0 and error 1.
    const Json reward = {{video.currency, watched ? video.reward : 0}, {"error", watched ? 0 : ERROR_CLOSED_EARLY}};
    StampEvent(VIDEO_EVENT);
    m_bRewardUndelivered = true;
    Queue(m_Callbacks.m_HasAudio, "0");
    Queue(m_Callbacks.m_RewardGiven, WriteJson(reward));
}

// The method name is fixed now, but the receiving object is looked up at delivery. Two messages
// send two requests, and a drain that finds the list empty sends nothing.
void HouseAdverts::Queue(const std::string& method, std::string argument) {
    m_Messages.push_back({method, std::move(argument)});
    Messages::Send(m_BridgeObject, "DrainMessageQueue");
}

} // namespace platform
