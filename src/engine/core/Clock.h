#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

/// A date and a time of day. Months and days count from 1.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    /// 0 is Sunday. Filled in by `Clock`, never read by it.
    int weekday = 4;

    /// A real date of the years 1 to 9999 and a real time of day.
    bool IsValid() const;
    /// "2030-01-01 12:00:00".
    std::string ToString() const;
};

/// The calendar: the machine's own, or a virtual one that moves with the frames. Moments are Unix seconds.
class Clock final : public Service {
public:
    static double Now();
    static std::int64_t UnixSeconds();
    static DateTime UtcNow() { return ToUtc(Now()); }
    static DateTime LocalNow() { return ToLocal(Now()); }

    static DateTime ToUtc(double moment);
    static DateTime ToLocal(double moment);
    /// Fields beyond their range carry over, so day 32 of January is the first of February.
    static double FromUtc(const DateTime& time);
    static double FromLocal(const DateTime& time);

    /// Moves a virtual clock, forward or back; the machine's is left alone.
    static void Skip(double seconds);

private:
    friend class Engine;

    std::optional<double> m_VirtualNow;
};

} // namespace engine
