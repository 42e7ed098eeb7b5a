#pragma once

#include "framework/notifications/cLocalNotificationManagerRules.h"

#include <vector>

/// This game asks about notifications after the player has collected some free gifts, which they would announce.
class cLocalNotificationRules_QK final : public Vantor::cLocalNotificationManagerRules {
public:
    static constexpr const char* m_FreeGiftIndexKey = "pref_notif_Index";
    static constexpr const char* m_FreeGiftCounterKey = "pref_free_gift_counter";

    /// Gifts before each request in turn; the last entry repeats. It must not be empty.
    std::vector<int> m_GiftsBetweenRequests;

    /// Counts a collected gift.
    void SetFreeGiftGiven();

    void SetupRules() override;
    /// Both use up the request that is due.
    bool PassRulesForFirstRequest() override;
    bool PassRulesForReRequest() override;

private:
    bool m_QueuePopup = false;
};
