#pragma once

#include "engine/core/Clock.h"

/// Whole Unix seconds in 32 bits, as the preferences hold them. They wrap in 2038, and so do their differences,
/// which therefore stay right.
namespace Vantor::UnixTime {

inline int Now() {
    return static_cast<int>(engine::Clock::UnixSeconds());
}

inline int SecondsSince(int moment) {
    return static_cast<int>(engine::Clock::UnixSeconds() - moment);
}

/// A clock set back leaves the moments saved before it in the future, and a wait from one of them would outlast its
/// own length. Such a moment is to be taken as now.
inline bool IsLaterThanNow(int moment) {
    return SecondsSince(moment) < 0;
}

} // namespace Vantor::UnixTime
