/*
 * Plans reminders as the app pauses and, on return, has the gift box put out if the game start
 * manager can spawn one. ScheduleReminders works out the delays and draws the bodies, then
 * ScheduleReminder translates the texts and passes them to the notification manager. Both
 * directions need the hub, so nothing happens without it.
 */
#include "framework/notifications/cLocalNotificationFreeGift.h"

#include "engine/core/Random.h"
#include "framework/notifications/cUserNotificationManager.h"
#include "game/flow/cGameStartManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cFreeGiftManager.h"

using Notifications = Vantor::cUserNotificationManager;

namespace {

// A reminder that follows the player out of the door would be a nuisance.
constexpr int TOO_SOON = 30;
constexpr int SOON_DELAY = 180;

} // namespace

void cLocalNotificationFreeGift::OnPause(bool paused) {
    if (!Hub())
        return;
    if (paused)
        ScheduleReminders();
    else if (const auto& title = Hub()->m_GameStartManager; title && title->CanSpawnFreeGift())
        title->SpawnFreeGiftBox();
}

void cLocalNotificationFreeGift::ScheduleReminders() {
    const auto& gifts = Hub()->m_FreeGiftManager;
    if (!Notifications::m_Instance || !gifts || !Notifications::m_Instance->CanScheduleNotifications() ||
        m_NotificationOptions.empty())
        return;
    int untilGift = gifts->IsFreeGiftReady() ? 0 : gifts->GetTimeTillNextFreeGift(true);
    if (untilGift > 0 && untilGift < TOO_SOON)
        untilGift = SOON_DELAY;
    const int options = static_cast<int>(m_NotificationOptions.size());
    std::optional<int> first;
    // A gift that is already waiting gets the second reminder alone, at 10800 seconds by default.
    // One that is 3600 seconds away gets reminders at 3600 and 14400.
    if (untilGift != 0) {
        first = engine::Random::Range(0, options);
        ScheduleReminder(*first, untilGift);
    }
    const int second = engine::Random::Range(0, options);
    // Capping the first term before adding keeps the sum within an int.
    const int delay = std::min(untilGift, std::numeric_limits<int>::max() - m_SecondRequestTime) + m_SecondRequestTime;
    // An unset first never equals second. If both draws are 2 of three options, (2 + 1) % 3 gives
    // 0; a single option has to repeat.
    ScheduleReminder(second == first ? (second + 1) % options : second, delay);
}

void cLocalNotificationFreeGift::ScheduleReminder(int option, int seconds) {
    Notifications::m_Instance->ScheduleNotification(
        Notifications::GetTranslatedMessage("Notification/FreeGift"),
        Notifications::GetTranslatedMessage("Notification/NotificationSubtitles/FreeGift"),
        Notifications::GetTranslatedMessage(m_NotificationOptions.at(option)), seconds,
        Notifications::eNotificationChannels::FreeGift, true);
}
