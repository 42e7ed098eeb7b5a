/*
 * Counts collected gifts in the preferences and raises a flag in memory when enough have come for
 * the next permission request. Whichever rule is asked first takes the flag and clears it, so one
 * threshold reached allows one request.
 */
#include "framework/notifications/cLocalNotificationRules_QK.h"

#include "framework/util/StoredValues.h"

using engine::Prefs;

void cLocalNotificationRules_QK::SetFreeGiftGiven() {
    const int lastIndex = static_cast<int>(m_GiftsBetweenRequests.size()) - 1;
    const int index = std::max(std::min(Prefs::GetInt(m_FreeGiftIndexKey), lastIndex), 0);
    m_QueuePopup = Vantor::IncreaseStoredInt(m_FreeGiftCounterKey) >= m_GiftsBetweenRequests.at(index);
    if (m_QueuePopup)
        Prefs::SetInt(m_FreeGiftCounterKey, 0);
    // The index may be stored one past the end; the clamp above brings it back next time. With {3,
    // 5}, requests fall due after 3 gifts, then after every 5.
    Prefs::SetInt(m_FreeGiftIndexKey, m_QueuePopup ? index + 1 : index);
    Prefs::Save();
}

void cLocalNotificationRules_QK::SetupRules() {
    if (!Prefs::Has(m_FreeGiftIndexKey)) {
        Prefs::SetInt(m_FreeGiftIndexKey, 0);
        Prefs::SetInt(m_FreeGiftCounterKey, 0);
    }
}

bool cLocalNotificationRules_QK::PassRulesForFirstRequest() {
    return std::exchange(m_QueuePopup, false);
}

bool cLocalNotificationRules_QK::PassRulesForReRequest() {
    return PassRulesForFirstRequest();
}
