#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vantor::VQSocial {

/// Store items for being logged in to the social network. Its manager asks for them at a launch that finds the
/// player logged in, and they are paid a few seconds later.
class cFBLoginRewards final : public engine::Component {
public:
    /// A consumable reward is given at the first login only; the other kind whenever the player has none.
    enum class eRewardType { REWARD_CONSUMABLE, REWARD_NON_CONSUMABLE };
    enum class eRewardStatus { IDLE, REQUESTED, REWARDED };

    struct cFBLoginReward {
        void GiveReward(bool firstLogin);

        std::string m_StoreItemId;
        int m_Amount = 1;
        eRewardType m_RewardType = eRewardType::REWARD_CONSUMABLE;
        engine::Event<> m_RewardGivenAction;
    };

    static constexpr const char* m_PrefRewardCount = "FBLoginRewardCounter";
    static constexpr float m_AwardDelay = 5;

    /// Ignored while a payout is counting down.
    void GiveReward(bool firstLogin);
    void SetRewardCount(int count);
    /// 0 until rewards have been given on this device, then `m_RewardVersion`.
    int GetRewardCount() const { return m_RewardCount; }
    bool HaveRewardsBeenRequested() const { return m_RewardStatus == eRewardStatus::REQUESTED; }
    bool HaveRewardsBeenProcessed() const { return m_RewardStatus == eRewardStatus::REWARDED; }
    bool ShouldRequestRewards() const { return m_RewardStatus == eRewardStatus::IDLE; }
    void GetRewardCountForSync(engine::Json& dictionary) const;
    void SetRewardCountFromSync(const engine::Json& /*dictionary*/) {}

    int m_RewardVersion = 1;
    std::vector<cFBLoginReward> m_LoginRewards;

private:
    void OnCreate() override;
    engine::Routine PayAfterDelay(bool firstLogin, size_t count);

    int m_RewardCount = 0;
    float m_AwardDelayTimer = 0;
    eRewardStatus m_RewardStatus = eRewardStatus::IDLE;
};

} // namespace Vantor::VQSocial
