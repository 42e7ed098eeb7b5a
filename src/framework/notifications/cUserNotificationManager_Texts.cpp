#include "framework/notifications/cUserNotificationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "framework/util/ExtensionMethods.h"
#include "platform/formats/Texts.h"

#include <fmt/core.h>

#include <chrono>

using namespace engine;
using platform::ReplaceAll;

namespace Vantor {
namespace {

using Notification = cUserNotificationManager::cLocalNotification;

/// Names come from a network that bounds none, and a notification shows a line or two.
constexpr int MAX_NAME_LENGTH = 24;

std::string Translate(const std::string& term) {
    return term.empty() ? term : cUserNotificationManager::GetTranslatedMessage(term);
}

std::chrono::seconds TimeLeftOfWeek(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const sys_seconds moment{seconds(unixSeconds)};
    const sys_days today = floor<days>(moment);
    return today - (weekday(today) - Monday) + weeks(1) - moment;
}

std::string InLargestUnit(std::chrono::seconds span) {
    using namespace std::chrono;
    if (const auto count = floor<days>(span).count(); count > 0)
        return fmt::format("{} {}", count, count == 1 ? "day" : "days");
    if (const auto count = floor<hours>(span).count(); count > 0)
        return fmt::format("{} {}", count, count == 1 ? "hour" : "hours");
    return fmt::format("{} minutes", floor<minutes>(span).count());
}

} // namespace

bool Notification::IsValid(std::string& playerName, std::string& friendName) const {
    return !m_TextOptions.empty() && std::ranges::all_of(m_Rules, [&](const cNotificationRule& rule) {
        return rule.PassRule(m_RulesLeaderboardName, playerName, friendName);
    });
}

void Notification::GetNotificationText(std::string& title, std::string& subtitle, std::string& body,
                                       const std::string& playerName, const std::string& friendName,
                                       int scheduledTimeInSeconds) const {
    const auto fill = [&](const std::string& term) {
        std::string text = Translate(term);
        if (!playerName.empty())
            text = ReplaceAll(text, PLAYER_PLACEHOLDER, ExtensionMethods::Shorten(playerName, MAX_NAME_LENGTH));
        if (!friendName.empty())
            text = ReplaceAll(text, FRIEND_PLACEHOLDER, ExtensionMethods::Shorten(friendName, MAX_NAME_LENGTH));
        return FormatTimeLeftTillEndOfTournament(text, scheduledTimeInSeconds);
    };
    const cLocalNotificationContents& option =
        m_TextOptions.at(Random::Range(0, static_cast<int>(m_TextOptions.size())));
    title = fill(option.m_NotificationTitle);
    subtitle = Translate(option.m_NotificationSubtitle);
    body = fill(option.m_NotificationBody);
}

std::string Notification::FormatTimeLeftTillEndOfTournament(const std::string& text, int scheduledTimeInSeconds) {
    return ReplaceAll(text, TIME_LEFT_PLACEHOLDER,
                      InLargestUnit(TimeLeftOfWeek(Clock::UnixSeconds() + scheduledTimeInSeconds)));
}

} // namespace Vantor
