/*
 * Keeps a countdown to the next free gift, draws the prize and hands it over. The countdown falls
 * with frame time, and is worked out afresh from the player's record at the start, on return from
 * a pause and after a gift is collected. Collecting moves the record on to the next interval, so
 * the record must change before the countdown is read again. Remote data can replace the intervals
 * and the weights, but does not itself restart a countdown under way.
 */
#include "game/progression/cFreeGiftManager.h"

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/notifications/cLocalNotificationRules_QK.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "framework/remotedata/cRemoteData.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "ui/cTapesDisplay.h"

using namespace engine;
using namespace Vantor::RemoteData;
using Player = cSaveDataComponent_Player;

namespace {

constexpr const char* REWARD_REASON = "Free Gift Reward";
constexpr int GEM_MULTIPLIER = 2;

// An ID that is not in the table gives NOT_SET, which counts as neither tapes nor gems: the amount
// stays as it is and the store gives the item.
cGlobalData::eStoreItemID CurrencyOf(const std::string& storeItemID) {
    const auto found = cGlobalData::StringToStoreItemID.find(storeItemID);
    return found == cGlobalData::StringToStoreItemID.end() ? cGlobalData::eStoreItemID::NOT_SET : found->second;
}

} // namespace

void cFreeGiftManager::OnCreate() {
    Hub()->m_FreeGiftManager = this;
}

void cFreeGiftManager::OnStart() {
    cRemoteDataManager::RegisterComponent(this, &cFreeGiftManager::OnRemoteData, m_RemoteCRCName);
    // Until this runs m_TimeRemaining is 0, which IsFreeGiftReady takes for a gift that is ready.
    GetTimeTillNextFreeGift(true);
}

void cFreeGiftManager::OnUpdate() {
    m_TimeRemaining = std::max(0.0f, m_TimeRemaining - Time::Delta());
}

void cFreeGiftManager::OnPause(bool paused) {
    // The countdown moves only in OnUpdate, so time spent away is taken from the record instead.
    if (!paused)
        GetTimeTillNextFreeGift(true);
}

void cFreeGiftManager::OnDestroy() {
    cRemoteDataManager::UnregisterComponent(this);
}

void cFreeGiftManager::OnRemoteData(cRemoteData& data, const std::string& setName) {
    if (setName != m_RemoteCRCName)
        return;
    const auto root = data.GetNodeFromXML(m_RemoteCRCName);
    // Keys are numbered from 0 up to the present size of the list, so remote data can change
    // entries but not add any. The present value is passed along as the default.
    for (size_t index = 0; index < m_FreeGiftTimeIntervals.size(); ++index) {
        int& interval = m_FreeGiftTimeIntervals[index];
        interval = data.GetIntFromXml("freeGiftInterval_" + std::to_string(index), root, interval);
    }
    for (size_t index = 0; index < m_FreeGiftItems.size(); ++index) {
        float& weight = m_FreeGiftItems[index].m_Weighting;
        weight = data.GetFloatFromXml("freeGiftWeight_" + std::to_string(index), root, weight);
    }
}

int cFreeGiftManager::GetTimeTillNextFreeGift(bool getFromSaveData) {
    // Here 0 means that there is no record to read; the running countdown is left alone.
    if (!Hub() || !Hub()->m_SaveDataPlayer())
        return 0;
    if (!getFromSaveData)
        return ToInt(m_TimeRemaining);

    auto last = Player::Record().GetLastFreeGiftData();
    const bool neverGiven = last.m_Given == -1 && last.m_Index == -1;
    if (!neverGiven && last.m_SecondsSince < 0) {
        // Given later than now, by a clock since set back: it counts as given now, so the wait is one interval.
        Player::Record().SetLastFreeGiftData(last.m_Index);
        // The copy read above still holds the negative time, which would lengthen the wait worked
        // out below.
        last.m_SecondsSince = 0;
    }
    // With an interval of 3600 and 600 seconds gone, 3000 are left; with 5000 gone the result is
    // negative and the wait becomes 0.
    const double left = static_cast<double>(GetNextTimeInterval(last.m_Index)) - last.m_SecondsSince;
    const int wait = neverGiven ? 0 : std::max(0, ToInt(left));
    m_TimeRemaining = static_cast<float>(wait);
    return wait;
}

int cFreeGiftManager::GetNextTimeInterval(int lastIndexGiven) const {
    // With four intervals, -1 gives the first and 7 gives the fourth. The list must have at least
    // one entry, or at() throws.
    return m_FreeGiftTimeIntervals.at(Clamp(lastIndexGiven, 0, static_cast<int>(m_FreeGiftTimeIntervals.size()) - 1));
}

// Each call chooses anew, and can use up the forced second prize even when giveGift is false, so a
// caller should ask once per gift and keep the answer.
void cFreeGiftManager::GetAndAwardFreeGift(std::string& storeItemID, int& amount, bool giveGift) {
    const cFreeGiftItems& prize = m_FreeGiftItems.at(ChoosePrizeIndex());
    storeItemID = prize.m_StoreItemID;
    amount = prize.m_Amount;

    const auto currency = CurrencyOf(storeItemID);
    const bool isTapes = currency == cGlobalData::eStoreItemID::TAPES_CURRENCY_ITEM_ID;
    // Tapes are cut to the room left, but never below one: with room for 2 a prize of 5 becomes 2,
    // and with no room it is still 1.
    if (isTapes)
        amount = std::max(1, std::min(amount, cTapesDisplay::MAX_TAPES - cTapesDisplay::GetTapesCollected()));
    else if (currency == cGlobalData::eStoreItemID::GEMS_CURRENCY_ITEM_ID)
        amount *= GEM_MULTIPLIER;

    // The amount is already capped or doubled here, so the caller gives it as it stands.
    if (!giveGift)
        return;
    if (isTapes)
        cTapesDisplay::IncreaseTapesCollected(REWARD_REASON, amount);
    else
        Hub()->m_StoreManager()->GiveItemForFree(storeItemID, amount, REWARD_REASON, false);
    CollectedFreeGift();
}

int cFreeGiftManager::ChoosePrizeIndex() const {
    if (Player::Record().GetFreeGiftRecievedCount() == 0)
        return m_ForceItemIndexOnFirstGift;
    if (Prefs::GetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE) != cGlobalData::PREMIUM_TUTORIAL_GEMS_GIVEN)
        return DrawPrizeIndex();
    // Moving the key on makes the forced second prize come up once; later calls draw by weight.
    Prefs::SetInt(cGlobalData::PREFS_KEY_PREMIUM_TUTORIAL_COMPLETE, cGlobalData::PREMIUM_TUTORIAL_DONE);
    return m_ForceItemIndexOnSecondGift;
}

// With weights 1, 3 and 6 the total is 10, and a draw of 3.5 passes the first sum of 1 and stops
// at the second, 4, giving index 1. The last item needs no test, and also catches a draw equal to
// the total.
int cFreeGiftManager::DrawPrizeIndex() const {
    float total = 0;
    for (const cFreeGiftItems& item : m_FreeGiftItems)
        total += item.m_Weighting;

    const float drawn = Random::Range(0.0f, total);
    const int last = static_cast<int>(m_FreeGiftItems.size()) - 1;
    float reached = 0;
    for (int index = 0; index < last; ++index) {
        reached += m_FreeGiftItems[index].m_Weighting;
        if (drawn < reached)
            return index;
    }
    return last;
}

void cFreeGiftManager::CollectedFreeGift() {
    auto& record = Player::Record();
    const int lastInterval = static_cast<int>(m_FreeGiftTimeIntervals.size()) - 1;
    record.IncreaseFreeGiftRecieved();
    // The index climbs by one with each gift and stops at the last interval, which then repeats.
    record.SetLastFreeGiftData(Clamp(SaturatingAdd(record.m_LastFreeGiftIndex, 1), 0, lastInterval));
    GetTimeTillNextFreeGift(true);

    if (const auto notifications = Hub()->m_NotificationManager())
        if (const auto rules = notifications->GetLocalNotificationRules().As<cLocalNotificationRules_QK>())
            rules->SetFreeGiftGiven();
}
