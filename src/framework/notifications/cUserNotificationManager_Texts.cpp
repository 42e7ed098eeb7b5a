/*
 * Decides whether a notification may be sent and writes its title, subtitle and body. IsValid runs
 * the rules, which also collect the names; those then go to GetNotificationText, which picks one
 * text option at random, translates it and fills its placeholders. A text with a gap is reported
 * as a failure so that the player does not see a raw placeholder. The time left counts to the end
 * of the week at Monday 00:00 UTC, measured from when the notification appears, not from when it
 * is scheduled.
 */
#include "framework/notifications/cUserNotificationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/text/Placeholders.h"
#include "framework/util/ExtensionMethods.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <optional>

using namespace engine;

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
    // Weekday subtraction wraps round to 0 to 6 days, so it leads back to this week's Monday. On a
    // Wednesday at 18:00 that is two days back, and the result is 4 days and 6 hours. Exactly at
    // Monday 00:00 a full week is left.
    return today - (weekday(today) - Monday) + weeks(1) - moment;
}

std::string InLargestUnit(std::chrono::seconds span) {
    using namespace std::chrono;
    // Rounds down, so 4 days and 6 hours reads "4 days".
    if (const auto count = floor<days>(span).count(); count > 0)
        return fmt::format("{} {}", count, count == 1 ? "day" : "days");
    if (const auto count = floor<hours>(span).count(); count > 0)
        return fmt::format("{} {}", count, count == 1 ? "hour" : "hours");
    return fmt::format("{} minutes", floor<minutes>(span).count());
}

/// What will be left of the week when a notification this many seconds from now is shown.
std::string TimeLeftAt(int scheduledTimeInSeconds) {
    return InLargestUnit(TimeLeftOfWeek(Clock::UnixSeconds() + scheduledTimeInSeconds));
}

} // namespace

bool Notification::IsValid(std::string& playerName, std::string& friendName) const {
    // Checking stops at the first rule that fails, so the names may be partly filled when the
    // result is false. No rules at all pass, but no text options do not.
    return !m_TextOptions.empty() && std::ranges::all_of(m_Rules, [&](const cNotificationRule& rule) {
        return rule.PassRule(m_RulesLeaderboardName, playerName, friendName);
    });
}

bool Notification::GetNotificationText(std::string& title, std::string& subtitle, std::string& body,
                                       const std::string& playerName, const std::string& friendName,
                                       int scheduledTimeInSeconds) const {
    const std::string player = ExtensionMethods::Shorten(playerName, MAX_NAME_LENGTH);
    const std::string other = ExtensionMethods::Shorten(friendName, MAX_NAME_LENGTH);
    const std::string timeLeft = TimeLeftAt(scheduledTimeInSeconds);
    const auto given = [](const std::string& name) -> std::optional<std::string_view> {
        // An empty name becomes a missing value, so a text that asks for it counts as unfilled
        // instead of showing a blank.
        return name.empty() ? std::nullopt : std::optional<std::string_view>(name);
    };
    // The offers' character name is never given here, and leaves a text unsent.
    const std::array<NamedPlaceholder, 4> placeholders{{{PLAYER_PLACEHOLDER, given(player)},
                                                        {FRIEND_PLACEHOLDER, given(other)},
                                                        {TIME_LEFT_PLACEHOLDER, timeLeft},
                                                        {CHARACTER_NAME_PLACEHOLDER, std::nullopt}}};
    int unfilled = 0;
    const auto fill = [&](const std::string& term) {
        std::string text;
        // The count runs on over title and body, so a gap in either one fails the whole text.
        unfilled += FillNamedPlaceholders(text, Translate(term), placeholders);
        return text;
    };
    // One option supplies all three parts, so they belong together. The list must not be empty, as
    // at() would throw; IsValid checks that.
    const cLocalNotificationContents& option =
        m_TextOptions.at(Random::Range(0, static_cast<int>(m_TextOptions.size())));
    title = fill(option.m_NotificationTitle);
    // The subtitle is translated but not filled, so any known placeholder in it makes the check
    // below fail.
    subtitle = Translate(option.m_NotificationSubtitle);
    body = fill(option.m_NotificationBody);
    // The outputs are already overwritten when this is false. Another call may succeed, since it
    // can draw a different option.
    return unfilled == 0 && std::ranges::none_of(PLACEHOLDERS, [&subtitle](const char* placeholder) {
               return subtitle.find(placeholder) != std::string::npos;
           });
}

std::string Notification::FormatTimeLeftTillEndOfTournament(const std::string& text, int scheduledTimeInSeconds) {
    const std::string timeLeft = TimeLeftAt(scheduledTimeInSeconds);
    const std::array<NamedPlaceholder, 1> placeholders{{{TIME_LEFT_PLACEHOLDER, timeLeft}}};
    std::string filled;
    // The count of gaps is ignored here, and the text is used as given, without translation.
    FillNamedPlaceholders(filled, text, placeholders);
    return filled;
}

} // namespace Vantor
