/*
 * Converts between moments in Unix seconds and calendar fields, and tells the current time. Both
 * directions share one helper each, which takes the C library function for UTC or local time as a
 * parameter. Every reading of the present goes through one method, which prefers the virtual time
 * when there is one.
 */
#include "engine/core/Clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int TM_BASE_YEAR = 1900;

DateTime Split(double moment, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    // Rounding down, not toward zero, keeps the milliseconds from going negative before 1970:
    // -0.25 splits into second -1 and millisecond 750.
    const auto whole = static_cast<std::time_t>(std::floor(moment));
    std::tm parts{};
    convert(&whole, &parts);
    const auto millisecond = static_cast<int>((moment - std::floor(moment)) * 1000);
    return {parts.tm_year + TM_BASE_YEAR,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            millisecond,
            parts.tm_wday};
}

double Join(const DateTime& time, std::time_t (*convert)(std::tm*)) {
    // The -1 leaves it to the C library to work out whether daylight saving applies at that local
    // time.
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - TM_BASE_YEAR,
                  .tm_isdst = -1};
    return static_cast<double>(convert(&parts)) + time.millisecond / 1000.0;
}

} // namespace

bool DateTime::IsValid() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The plain ranges are checked before the chrono types, which cannot hold every int. The
    // chrono check then turns down days a month lacks, such as 30 February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) &&
           (std::chrono::year(year) / month / day).ok() && within(hour, 0, 23) && within(minute, 0, 59) &&
           within(second, 0, 59) && within(millisecond, 0, 999);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

double Clock::Now() {
    if (const auto& now = Get<Clock>().m_VirtualNow)
        return *now;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::UnixSeconds() {
    return static_cast<std::int64_t>(std::floor(Now()));
}

DateTime Clock::ToUtc(double moment) {
    return Split(moment, gmtime_r);
}

DateTime Clock::ToLocal(double moment) {
    return Split(moment, localtime_r);
}

double Clock::FromUtc(const DateTime& time) {
    return Join(time, timegm);
}

double Clock::FromLocal(const DateTime& time) {
    return Join(time, std::mktime);
}

void Clock::Skip(double seconds) {
    if (auto& now = Get<Clock>().m_VirtualNow)
        *now += seconds;
}

} // namespace engine
