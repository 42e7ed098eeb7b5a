/*
 * Keeps the player's stored answer about notifications, decides when to ask for it, and hands
 * finished notifications to LocalNotificationAgent. On a pause, each configured schedule yields a
 * delay, gathers the notifications whose group and rules fit, and sends at most one of them, drawn
 * at random. Other components send their own texts through ScheduleNotification, and both routes
 * end in Deliver. The first manager created becomes the shared instance and is the one that holds
 * the rules, so only it can raise the permission request.
 */
#include "framework/notifications/cUserNotificationManager.h"

#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "framework/app/VantApp.h"
#include "framework/notifications/LocalNotificationAgent.h"
#include "framework/util/ExtensionMethods.h"
#include "framework/util/UnixTime.h"
#include "platform/localisation/Localisation.h"

using namespace engine;

namespace Vantor {
namespace {

LocalNotification MakeNotification(int seconds, cUserNotificationManager::eNotificationChannels channel, bool badge) {
    return {.applicationIconBadgeNumber = badge ? 1 : 0,
            .fireDate = Clock::Now() + seconds,
            .channelId = EnumName(channel)};
}

/// A notification shows a few lines, and a text that held all of a name from outside could be any length.
constexpr int MAX_TEXT_LENGTH = 240;

bool HoldsPlaceholder(const LocalNotification& notification) {
    return std::ranges::any_of(cUserNotificationManager::PLACEHOLDERS, [&](const char* placeholder) {
        return std::ranges::any_of(
            std::array{&notification.alertAction, &notification.alertSubtitle, &notification.alertBody},
            [&](const std::string* text) { return text->find(placeholder) != std::string::npos; });
    });
}

/// Every notification leaves through here, so that whatever fills a text, none is sent without bounds.
void Deliver(LocalNotification notification) {
    for (std::string* text : {&notification.alertAction, &notification.alertSubtitle, &notification.alertBody})
        *text = ExtensionMethods::Shorten(*text, MAX_TEXT_LENGTH);
    LocalNotificationAgent::Schedule(notification);
}

// Writes the initial value on first use, so that the key exists from then on; later calls only
// read.
int ReadOrSave(const char* key, int initial) {
    if (!Prefs::Has(key)) {
        Prefs::SetInt(key, initial);
        Prefs::Save();
    }
    return Prefs::GetInt(key, initial);
}

} // namespace

// A later manager leaves the instance alone and gets no rules, yet it still cancels what is
// scheduled, if its flag says so, and sets up its own channels.
void cUserNotificationManager::OnCreate() {
    if (!m_Instance) {
        m_Instance = this;
        m_Rules = GetObject().Get<cLocalNotificationManagerRules>();
    }
    CancelAllNotifications();
    LocalNotificationAgent::InitialiseChannels(m_LocalNotificationChannels);
}

// The stored time has to be loaded before it is compared with the clock. Where no permission is
// needed first, the app registers for notifications at once; otherwise that waits for
// SetPermissionGranted.
void cUserNotificationManager::OnStart() {
    m_TimeLastAsked = ReadOrSave(m_TimeLastAskedKey, 0);
    KeepTimeAskedPast();
    if (m_RequestPermissionsBeforeShowing)
        RefreshPermissionStatus();
    else
        RegisterForUserNotification(false);
}

// Cancelling belongs to the resume. Other components schedule their reminders in their own
// OnPause, so cancelling during the pause could wipe out those already set.
void cUserNotificationManager::OnPause(bool paused) {
    if (!paused) {
        CancelAllNotifications();
        KeepTimeAskedPast();
    } else if (CanScheduleNotifications())
        for (const cLocalNotificationSchedule& schedule : m_LocalNotificationSchedule)
            ScheduleOneOf(schedule);
}

Ref<cLocalNotificationManagerRules> cUserNotificationManager::GetLocalNotificationRules() const {
    return m_Instance ? m_Rules : nullptr;
}

void cUserNotificationManager::RefreshPermissionStatus() {
    m_PermissionsGranted = static_cast<ePermissionStatus>(
        ReadOrSave(m_PermissionsKey, static_cast<int>(ePermissionStatus::NOT_REQUESTED)));
}

// The answer is read from the preferences again on each call, so the stored value decides and
// m_PermissionsGranted is fresh for whoever reads it next.
bool cUserNotificationManager::CanScheduleNotifications() {
    RefreshPermissionStatus();
    return !m_RequestPermissionsBeforeShowing || ArePermissionsGranted();
}

bool cUserNotificationManager::ShowLocalNotificationRequestPopup() {
    // The rules come last, since asking them uses up a request that is due.
    if (!GetLocalNotificationRules() || CanScheduleNotifications() || !CheckRules())
        return false;
    m_RequestPermissionAction.Raise();
    UpdateTimeAsked();
    return true;
}

// Picks the rule by the last answer. A player who has already agreed gets false without the rules
// being asked, so a request that is due is not used up.
bool cUserNotificationManager::CheckRules() {
    if (m_PermissionsGranted == ePermissionStatus::NOT_REQUESTED)
        return m_Rules->PassRulesForFirstRequest();
    return ArePermissionsDenied() && m_Rules->PassRulesForReRequest();
}

void cUserNotificationManager::SetPermissionGranted() {
    // This test must come before the new status is stored; afterwards it would always find
    // permission granted and never register.
    if (!ArePermissionsGranted())
        RegisterForUserNotification(true);
    StorePermission(ePermissionStatus::GRANTED);
}

void cUserNotificationManager::SetPermissionDenied() {
    StorePermission(ePermissionStatus::DENIED);
}

void cUserNotificationManager::StorePermission(ePermissionStatus status) {
    m_PermissionsGranted = status;
    Prefs::SetInt(m_PermissionsKey, static_cast<int>(status));
    Prefs::Save();
}

void cUserNotificationManager::RegisterForUserNotification(bool bRespondToNoPermissions) {
    if (VantApp::m_Instance)
        VantApp::m_Instance->RegisterUserNotificationService(bRespondToNoPermissions);
}

int cUserNotificationManager::GetTimeSinceLastAsked() const {
    return UnixTime::SecondsSince(m_TimeLastAsked);
}

void cUserNotificationManager::KeepTimeAskedPast() {
    if (UnixTime::IsLaterThanNow(m_TimeLastAsked))
        UpdateTimeAsked();
}

void cUserNotificationManager::UpdateTimeAsked() {
    m_TimeLastAsked = UnixTime::Now();
    Prefs::SetInt(m_TimeLastAskedKey, m_TimeLastAsked);
    Prefs::Save();
}

void cUserNotificationManager::ScheduleNotification(const std::string& title, const std::string& subtitle,
                                                    const std::string& message, int timeTillShown,
                                                    eNotificationChannels channel, bool bAddBadge) {
    if (!CanScheduleNotifications())
        return;
    LocalNotification notification = MakeNotification(timeTillShown, channel, bAddBadge);
    notification.alertAction = title;
    notification.alertSubtitle = subtitle;
    notification.alertBody = message;
    // The full texts are checked, before Deliver shortens them, because a cut through a
    // placeholder would leave a fragment that the search misses.
    if (HoldsPlaceholder(notification)) {
        Log::Error("The notification \"{}\" is not sent: it still holds a placeholder",
                   ExtensionMethods::Truncate(notification.alertAction, MAX_TEXT_LENGTH));
        return;
    }
    Deliver(std::move(notification));
}

// Without a manager the key is looked up as if translation were on. A missing translation and an
// empty one are treated alike.
std::string cUserNotificationManager::GetTranslatedMessage(const std::string& localisationKey) {
    if (m_Instance && !m_Instance->m_UseTransalation)
        return localisationKey;
    Log::Info("ScheduleNotification - localisation key: {}", localisationKey);
    const std::string* translation = platform::Localisation::Find(localisationKey);
    if (!translation || translation->empty()) {
        Log::Error("ScheduleNotification - Could not find localisation key: {}", localisationKey);
        return {};
    }
    return *translation;
}

void cUserNotificationManager::CancelAllNotifications() {
    if (m_CancelAllScheduledNotificationsOnGameStart)
        LocalNotificationAgent::CancelAll();
}

void cUserNotificationManager::ScheduleOneOf(const cLocalNotificationSchedule& schedule) {
    int seconds = 0;
    if (!schedule.GetTimeTillDisplayed(seconds))
        return;
    std::vector<LocalNotification> candidates = GatherCandidates(schedule, seconds);
    // However often NOTHING is listed, it adds one candidate. Next to three valid notifications,
    // it leaves a one in four chance that none is shown.
    if (std::ranges::count(schedule.m_ChooseFromGroups, NOTHING) > 0)
        candidates.push_back({.alertAction = NOTHING, .alertBody = NOTHING});
    if (candidates.empty())
        return;
    // The reference points into candidates, which must stay unchanged until Deliver has taken its
    // copy.
    const LocalNotification& chosen = candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
    if (chosen.alertAction != NOTHING)
        Deliver(chosen);
}

// Builds complete notifications, with the text option already drawn and filled, so that ones with
// unusable text drop out before the draw and do not cost the schedule its notification.
std::vector<LocalNotification> cUserNotificationManager::GatherCandidates(const cLocalNotificationSchedule& schedule,
                                                                          int seconds) const {
    std::vector<LocalNotification> candidates;
    for (const cLocalNotification& configured : m_LocalNotifications) {
        // Declared inside the loop so that names found for one notification cannot reach the text
        // of the next.
        std::string playerName;
        std::string friendName;
        // The group is compared first, so rules are evaluated just for notifications that this
        // schedule can choose. IsValid also supplies the names used for the text below.
        if (std::ranges::count(schedule.m_ChooseFromGroups, configured.m_NotificationGroupName) == 0 ||
            !configured.IsValid(playerName, friendName))
            continue;
        LocalNotification candidate = MakeNotification(seconds, schedule.m_Channel, schedule.m_SetBadgeNumber);
        candidate.alertLaunchImage = configured.m_LaunchImage;
        candidate.soundName = configured.m_SoundName;
        // The delay is passed along because "[TimeLeft]" is worked out for the moment of display,
        // not for now.
        const bool filled = configured.GetNotificationText(candidate.alertAction, candidate.alertSubtitle,
                                                           candidate.alertBody, playerName, friendName, seconds);
        // The position in m_LocalNotifications, from 0, found by pointer difference; this works
        // only while configured is a reference into that vector.
        const auto number = &configured - m_LocalNotifications.data();
        // A missing body is reported ahead of an unfilled placeholder, so a notification with both
        // problems is logged once. An empty title or subtitle does not rule a candidate out.
        if (candidate.alertBody.empty()) {
            Log::Error("The notification \"{}\" (number {}, of the group {}) has no body", candidate.alertAction,
                       number, configured.m_NotificationGroupName);
        } else if (!filled) {
            // Its rules passed without giving every name that its text needs; another of the group may do.
            Log::Error("The notification number {}, of the group {}, still holds a placeholder", number,
                       configured.m_NotificationGroupName);
        } else {
            candidates.push_back(std::move(candidate));
        }
    }
    return candidates;
}

} // namespace Vantor
