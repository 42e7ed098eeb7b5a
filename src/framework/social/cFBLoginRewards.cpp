/*
 * Pays the login rewards once per request, after a countdown that runs as a routine. `GiveReward`
 * moves the status to `REQUESTED`, and `PayAfterDelay` gives each reward, stores the reward count
 * and ends at `REWARDED`.
 */
#include "framework/social/cFBLoginRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/store/Store.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace Vantor::VQSocial {

void cFBLoginRewards::cFBLoginReward::GiveReward(bool firstLogin) {
    Store::cVantStoreManager& store = *Store::cVantStoreManager::m_Instance;
    try {
        // A consumable depends on `firstLogin` alone; the balance is looked up just for the other
        // kind. An id the store does not know is logged and skipped, and the rewards after it are
        // still tried.
        if (m_RewardType == eRewardType::REWARD_CONSUMABLE ? !firstLogin : store.GetItemBalance(m_StoreItemId) != 0)
            return;
    } catch (const platform::ItemNotFoundError& error) {
        Log::Error("{}", error.what());
        return;
    }
    store.GiveItemForFree(m_StoreItemId, m_Amount, "Facebook Login Reward", false);
    m_RewardGivenAction.Raise();
}

void cFBLoginRewards::OnCreate() {
    SetRewardCount(Prefs::GetInt(m_PrefRewardCount));
}

void cFBLoginRewards::GiveReward(bool firstLogin) {
    // The timer stays at 0 while the game is frozen, so the status is asked too.
    if (m_AwardDelayTimer != 0 || HaveRewardsBeenRequested())
        return;
    m_RewardStatus = eRewardStatus::REQUESTED;
    // With a count of 0 and a version of 1 the inner test is false, so `firstLogin` becomes true
    // even if the caller passed false. A player who was already logged in thus gets the
    // consumables once.
    if (m_RewardCount == 0)
        firstLogin = !(firstLogin && m_RewardVersion < 1);
    StartRoutine(PayAfterDelay(firstLogin, m_LoginRewards.size()));
}

Routine cFBLoginRewards::PayAfterDelay(bool firstLogin, size_t count) {
    while (m_AwardDelayTimer < m_AwardDelay) {
        m_AwardDelayTimer += Time::Delta();
        co_await NextFrame{};
    }
    // `count` was taken when the payout was requested, so rewards added to the list during the
    // countdown are not part of it.
    for (size_t index = 0; index < count; ++index)
        m_LoginRewards.at(index).GiveReward(firstLogin);
    // Stored only after paying. If the game closes during the countdown, the old count remains and
    // a later launch can ask again.
    SetRewardCount(m_RewardVersion);
    Prefs::Save();
    m_AwardDelayTimer = 0;
    m_RewardStatus = eRewardStatus::REWARDED;
}

void cFBLoginRewards::SetRewardCount(int count) {
    m_RewardCount = count;
    Prefs::SetInt(m_PrefRewardCount, count);
}

void cFBLoginRewards::GetRewardCountForSync(Json& dictionary) const {
    dictionary["rewards"] = m_RewardCount;
}

} // namespace Vantor::VQSocial
