/*
 * Schedules up to two reminders about the current premium offer each time the app pauses. OnPause
 * reads the offer's character and remaining time, picks a body for each reminder that still fits,
 * and Schedule turns the remaining time into a delay and fills in the character's name. The
 * position in each list of bodies is kept in the preferences, so the rotation carries on from one
 * pause to the next.
 */
#include "framework/notifications/cLocalNotificationPremiumCharacters.h"

#include "engine/core/Prefs.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cPremiumPickupManager.h"
#include "platform/formats/Texts.h"

using engine::Prefs;
using Notifications = Vantor::cUserNotificationManager;

namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;

/// In seconds.
struct sReminder {
    double beforeEnd;
    /// A reminder that would come sooner than this is put off by as much.
    double grace;
};

constexpr sReminder HALF_DAY_REMINDER = {12 * HOUR, HOUR};
constexpr sReminder LAST_HOUR_REMINDER = {HOUR, 5 * MINUTE};

// Advances the stored index and returns it: with three options, 1 leads to 2 and 2 back to 0.
// Taking the remainder also brings an index from a longer list back into range, and a negative one
// counts as 0. An empty list gives 0, which is no valid position, so callers check for that first.
int Rotate(const char* key, const std::vector<std::string>& options) {
    const auto last = static_cast<std::size_t>(std::max(Prefs::GetInt(key), 0));
    const auto next = static_cast<int>((last + 1) % std::max<std::size_t>(options.size(), 1));
    Prefs::SetInt(key, next);
    return next;
}

void Schedule(const sReminder& reminder, double remaining, const std::string& term, int character) {
    double delay = remaining - reminder.beforeEnd;
    // With 12 hours and 10 minutes left, the half-day delay is 600 seconds, under the grace of
    // 3600, so it becomes 4200.
    delay += delay < reminder.grace ? reminder.grace : 0;
    // The name must go in here, because ScheduleNotification refuses a text that still holds the
    // placeholder.
    const std::string body = platform::ReplaceAll(Notifications::GetTranslatedMessage(term),
                                                  cLocalNotificationPremiumCharacters::m_NamePlaceHolder,
                                                  Hub()->m_CharacterManager->GetCharacterName(character));
    // The delay is capped while still a double, since converting one beyond the range of int is
    // undefined.
    Notifications::m_Instance->ScheduleNotification(
        Notifications::GetTranslatedMessage("Notification/PremiumTitle"),
        Notifications::GetTranslatedMessage("Notification/NotificationSubtitles/Offers"), body,
        static_cast<int>(std::min<double>(delay, std::numeric_limits<int>::max())),
        Notifications::eNotificationChannels::Offers, false);
}

} // namespace

void cLocalNotificationPremiumCharacters::OnPause(bool paused) {
    if (!paused || !Notifications::m_Instance || !Hub() || !Hub()->m_PremiumPickupManager ||
        !Notifications::m_Instance->CanScheduleNotifications())
        return;
    Hub()->m_PremiumPickupManager->KeepOfferStartPast();
    const int character = Hub()->m_PremiumPickupManager->GetCurrentOfferIndex();
    if (character < 0)
        return;
    const double remaining = Hub()->m_PremiumPickupManager->GetOfferTimeRemaining();
    // The two checks are independent: 20 hours left allows both reminders, 5 hours just the later
    // one, and exactly one hour neither. An empty list is ruled out before its rotation moves.
    if (remaining > HALF_DAY_REMINDER.beforeEnd && !m_NotificationOptions_24Hours.empty())
        Schedule(HALF_DAY_REMINDER, remaining, m_NotificationOptions_24Hours.at(GetNext12hMessageIndex()), character);
    if (remaining > LAST_HOUR_REMINDER.beforeEnd && !m_NotificationOptions_1Hour.empty())
        Schedule(LAST_HOUR_REMINDER, remaining, m_NotificationOptions_1Hour.at(GetNext1hMessageIndex()), character);
}

int cLocalNotificationPremiumCharacters::GetNext12hMessageIndex() {
    return Rotate("prefs_key_premium_last_notification_index_12h", m_NotificationOptions_24Hours);
}

int cLocalNotificationPremiumCharacters::GetNext1hMessageIndex() {
    return Rotate("prefs_key_premium_last_notification_index_1h", m_NotificationOptions_1Hour);
}
