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

} // namespace Vantor::UnixTime
