/*
 * Turns a notification's delay and its time-of-day rules into the number of seconds from now at
 * which to show it. The work is done in local wall time, where days and hours are plain
 * arithmetic, and only the final moment is converted back to real seconds. GetTimeTillDisplayed
 * finds the target day, builds that day's window with WindowOn and picks a random moment in what
 * remains of it.
 */
#include "framework/notifications/cUserNotificationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using namespace engine;

namespace Vantor {
namespace {

using Manager = cUserNotificationManager;

/// Seconds on the local wall clock, counted so that every midnight is a multiple of DAY.
using WallTime = std::int64_t;

constexpr WallTime MINUTE = 60;
constexpr WallTime HOUR = 60 * MINUTE;
constexpr WallTime DAY = 24 * HOUR;
constexpr WallTime WEEK = 7 * DAY;

WallTime WallClockNow() {
    return static_cast<WallTime>(Clock::FromUtc(Clock::LocalNow()));
}

/// Not the plain difference, since the clocks may change on the way.
int SecondsUntil(WallTime time) {
    // If the clocks go forward an hour overnight, ten hours on the wall clock are only nine real
    // ones, so the wall time is first turned into a real moment.
    const double moment = Clock::FromLocal(Clock::ToUtc(static_cast<double>(time)));
    return static_cast<int>(static_cast<std::int64_t>(moment) - Clock::UnixSeconds());
}

WallTime TimeOfDay(WallTime time) {
    return time % DAY;
}

struct sWindow {
    WallTime earliest = 0;
    WallTime latest = 0;
    WallTime within = 0;
};

// Without rules for them the bounds are the whole day, which the last step trims to 00:00:01 and
// 23:59:59. If a kind of rule occurs twice, the later one wins.
sWindow WindowOn(WallTime midnight, const std::vector<Manager::cScheduleRules>& rules) {
    sWindow window{midnight, midnight + DAY, 0};
    for (const auto& [rule, time] : rules) {
        const auto seconds = static_cast<WallTime>(time);
        if (rule == Manager::eScheduleRule::DONT_SHOW_BEFORE)
            window.earliest = midnight + seconds;
        else if (rule == Manager::eScheduleRule::DONT_SHOW_AFTER)
            window.latest = midnight + seconds;
        else if (rule == Manager::eScheduleRule::DONT_SHOW_WITHIN)
            window.within = seconds;
    }
    // Midnight would belong to two days.
    window.earliest += TimeOfDay(window.earliest) < MINUTE ? 1 : 0;
    window.latest -= TimeOfDay(window.latest) < MINUTE ? 1 : 0;
    return window;
}

} // namespace

bool Manager::cLocalNotificationSchedule::GetTimeTillDisplayed(int& scheduleTime) const {
    if (m_Rules.empty()) {
        scheduleTime = TimeToSeconds();
        return true;
    }
    const WallTime now = WallClockNow();
    WallTime target = now + TimeToSeconds();
    // The window belongs to the target's day, not today's. A target past its latest time is
    // refused, not moved to the next day: 20:00 plus two hours with a latest of 21:00 gives false.
    const auto [earliest, latest, within] = WindowOn(target - TimeOfDay(target), m_Rules);

    // A delay of days means some time on that day, not this hour of it.
    if (target - now >= DAY && TimeOfDay(earliest) / HOUR < TimeOfDay(target) / HOUR)
        target = earliest;
    // With a window from 09:00 to 21:00, a target of 07:00 starts at 09:00, and one of 15:00 stays
    // if the delay is under a day. With a delay of one day, 15:00 has already been pulled back to
    // 09:00.
    const WallTime start = target <= earliest ? std::max(earliest, now + within) : target;
    if (start > latest || latest < now + within)
        return false;
    scheduleTime = SecondsUntil(start + Random::Range(0, static_cast<int>(latest - start)));
    return true;
}

bool Manager::cLocalNotificationSchedule::IsValid(int& scheduleTime) const {
    // GetTimeTillDisplayed leaves its output untouched when it fails, so the zero is set first.
    scheduleTime = 0;
    return GetTimeTillDisplayed(scheduleTime);
}

int Manager::cLocalNotificationSchedule::TimeToSeconds() const {
    return static_cast<int>(WEEK * m_Weeks + DAY * m_Days + HOUR * m_Hours + MINUTE * m_Minutes + m_Seconds);
}

} // namespace Vantor
