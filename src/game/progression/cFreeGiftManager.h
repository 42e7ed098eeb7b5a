#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

class cFreeGiftScreen;

namespace Vantor::RemoteData {
class cRemoteData;
}

/// The free gift: how long until the next one, and what is in it. The wait grows with each gift collected.
class cFreeGiftManager final : public engine::Component {
public:
    struct cFreeGiftItems {
        std::string m_StoreItemID = "currency_tapes";
        /// Gems are given twice over.
        int m_Amount = 1;
        float m_Weighting = 1;
    };

    bool IsFreeGiftReady() const { return m_TimeRemaining <= 0; }
    /// Seconds. From the saved data it is worked out by the calendar, and restarts the countdown.
    int GetTimeTillNextFreeGift(bool getFromSaveData);
    int GetNextTimeInterval(int lastIndexGiven) const;
    void SetTimeRemainingToZero() { m_TimeRemaining = 0; }

    /// Chooses the prize. Without `giveGift` it is for the caller to give it and to mark it collected.
    void GetAndAwardFreeGift(std::string& storeItemID, int& amount, bool giveGift);
    void MarkGiftAsCollected() { CollectedFreeGift(); }
    void CollectedFreeGift();

    /// Seconds to wait after the first gift, the second and so on; the last repeats.
    std::vector<int> m_FreeGiftTimeIntervals;
    std::vector<cFreeGiftItems> m_FreeGiftItems;
    int m_ForceItemIndexOnFirstGift = 0;
    /// The gift that follows the premium tutorial.
    int m_ForceItemIndexOnSecondGift = 0;

    float m_TimeRemaining = 0;
    engine::Ref<cFreeGiftScreen> m_FreeGiftScreen;

private:
    static constexpr const char* m_RemoteCRCName = "tweakables";

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    void OnRemoteData(Vantor::RemoteData::cRemoteData& data, const std::string& setName);
    int ChoosePrizeIndex() const;
    int DrawPrizeIndex() const;
};
