/*
 * Stands between the game and the advert plug-in, which reports back through named text messages.
 * ShowRewardedVideo asks the plug-in interface to start a video, zeroes that currency's entry in
 * m_Rewards and blocks input; the RewardGivenCallBack message later fills an entry, and
 * GetLastReward reads it. On a separate path, OnStart links a remote data set, whose JSON text
 * goes to the same interface at once and again when that set is reported as processed.
 * m_AdNetworkInterface must be set before these paths run.
 */
#include "framework/ads/AdFrameworkManager.h"

#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "framework/ads/AdFrameworkInterface.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/remotedata/cRemoteData.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/flow/cInputManager.h"
#include "game/flow/cMasterManager.h"
#include "platform/formats/Numbers.h"

#include <nlohmann/json.hpp>

using namespace engine;
using namespace Vantor::RemoteData;

namespace {

struct sReward {
    std::string currency;
    double amount = 0;
    int error = 0;
};

/// Nothing unless the value spells a finite number whose whole part fits 32 bits.
std::optional<double> ReadNumber(const platform::Json& value) {
    // Null and booleans are settled before the text parse: true counts as 1, false and null as 0.
    if (value.is_null() || value.is_boolean())
        return value == true ? 1 : 0;
    const std::optional<double> number = platform::ParseDouble(platform::JsonText(value));
    // The bounds are exclusive and one wider than int because the later casts drop the fraction:
    // 2147483647.9 passes and becomes 2147483647, while 2147483648 is refused. Adding 1.0 moves
    // the sum into double, so it cannot overflow.
    const bool fits =
        number && *number > std::numeric_limits<int>::min() - 1.0 && *number < std::numeric_limits<int>::max() + 1.0;
    return fits ? number : std::nullopt;
}

// One unreadable value refuses the whole message, so a reward is never half filled. {"coins": 50,
// "error": 0} gives currency "coins", amount 50 and error 0.
std::optional<sReward> ReadReward(const platform::Json& message) {
    sReward reward;
    for (const auto& [key, value] : message.items()) {
        // Skipped before the number check, so "extra" may hold text or a nested object without
        // spoiling the message.
        if (key == "extra")
            continue;
        const std::optional<double> number = ReadNumber(value);
        if (!number) {
            Log::Error("AdFramework - the reward message's \"{}\" is not a 32-bit number", key);
            return std::nullopt;
        }
        if (key == "error") {
            reward.error = static_cast<int>(*number);
        } else {
            // The key itself names the currency. If several such keys arrive, the last one visited
            // stands.
            reward.currency = key;
            reward.amount = *number;
        }
    }
    return reward;
}

} // namespace

void AdFrameworkManager::OnCreate() {
    // The first manager keeps the role. The early return matters: a duplicate must not register
    // handlers for messages the first one already receives.
    if (m_Instance) {
        GetObject().Destroy();
        return;
    }
    m_Instance = this;
    Messages::Register(*this, "RewardQueuedCallBack", std::bind_front(&AdFrameworkManager::RewardQueuedCallBack, this));
    Messages::Register(*this, "RewardGivenCallBack", std::bind_front(&AdFrameworkManager::RewardGivenCallBack, this));
    Messages::Register(*this, "AdvertHasAudioCallBack",
                       std::bind_front(&AdFrameworkManager::AdvertHasAudioCallBack, this));
}

void AdFrameworkManager::OnStart() {
    LinkRemoteData();
}

void AdFrameworkManager::OnDestroy() {
    cRemoteDataManager::UnregisterComponent(this);
}

void AdFrameworkManager::LinkRemoteData() {
    // Without a name or a remote data manager, m_RemoteData keeps its value, and if that is null
    // nothing is registered or sent.
    if (!m_RemoteDataName.empty() && cRemoteDataManager::m_Instance)
        m_RemoteData = cRemoteDataManager::m_Instance->GetRemoteDataSetWithName(m_RemoteDataName);
    if (m_RemoteData) {
        Log::Info("Registering for remote data callback");
        cRemoteDataManager::RegisterComponent(this, &AdFrameworkManager::OnRemoteDataProcessed, m_RemoteDataName);
        // Pushes what the set holds now, so the plug-in does not have to wait for the next
        // processed callback.
        UpdateAdFrameworkWithNewData();
    }
}

void AdFrameworkManager::OnRemoteDataProcessed(cRemoteData&, const std::string& crcName) {
    // The callback carries the name of the set it concerns; other sets are ignored.
    if (crcName == m_RemoteDataName) {
        Log::Info("Received callback as remote data has been processed - update the adFramework!");
        UpdateAdFrameworkWithNewData();
    }
}

void AdFrameworkManager::UpdateAdFrameworkWithNewData() {
    if (m_RemoteData)
        m_AdNetworkInterface->SetNewData(m_RemoteData->GetJsonString());
}

bool AdFrameworkManager::ShowRewardedVideo(const std::string& location, const std::string& strCurrency) {
    // A refused video returns before the reward and the input blocker are touched, so the previous
    // reward stays readable and the player keeps control.
    if (!m_AdNetworkInterface->ShowRewardedVideo(location, strCurrency))
        return false;
    SetupReward(strCurrency, 0);
    Hub()->m_InputManager->SetInputBlockerActive(cInputManager::InputBlocker::AdFramework, true);
    return true;
}

bool AdFrameworkManager::CanShowRewardedVideo(const std::string& location) const {
    return m_AdNetworkInterface->CanShowRewardedVideo(location);
}

// Does not ask the plug-in, whereas CanShowInterstitial does, so a true answer there does not mean
// that this call will succeed.
bool AdFrameworkManager::ShowInterstitial(const std::string& location) {
    cAnalyticsManager::m_Instance->NewDesignEvent("Interstitial:Blocked:" + location);
    Log::Info("AdFramework - Show Interstitial failed - interstitials currently blocked");
    return false;
}

bool AdFrameworkManager::CanShowInterstitial(const std::string& location) const {
    return m_AdNetworkInterface->CanShowInterstitial(location);
}

bool AdFrameworkManager::IsActive() const {
    return m_AdNetworkInterface->IsActive();
}

// Uses find so that asking about an unknown currency adds no entry. A result of 0 can mean either
// no entry or a stored 0.
int AdFrameworkManager::GetLastReward(const std::string& currency) const {
    const auto found = m_Rewards.find(currency);
    return found != m_Rewards.end() ? found->second : 0;
}

// Replaces the entry and does not add to it: 50 followed by 30 leaves 30.
void AdFrameworkManager::SetupReward(const std::string& currency, int amount) {
    m_Rewards[currency] = amount;
}

void AdFrameworkManager::RewardQueuedCallBack(const std::string& message) {
    m_QueuedString = message;
}

void AdFrameworkManager::RewardGivenCallBack(const std::string& message) {
    Log::Info("AdFramework - reward given callback - message: {}", message);
    const platform::Json object = platform::ParseJson(message);
    if (!object.is_object()) {
        Log::Warning("AdFramework - failed to parse reward message.");
        return;
    }
    // A refused message changes no state: the rewards, the audio flag and the queued string stay
    // as they were.
    if (const std::optional<sReward> reward = ReadReward(object)) {
        Log::Info("AdFramework - reward - currency = {} amount = {} - error = {}", reward->currency, reward->amount,
                  reward->error);
        // The cast drops the fraction, so 12.9 is stored as 12. ReadNumber has already limited the
        // range, which keeps the conversion defined.
        SetupReward(reward->currency, static_cast<int>(reward->amount));
        m_AdHasAudio = false;
        m_QueuedString.reset();
    }
}

void AdFrameworkManager::AdvertHasAudioCallBack(const std::string& message) {
    // Only the exact text "1" means sound; "true" or an empty message counts as silent. The flag
    // is set before the event is raised, so a listener that asks DoesAdvertHaveAudio gets the same
    // answer.
    m_AdHasAudio = message == "1";
    AdvertsHaveAudio.Raise(m_AdHasAudio);
}
