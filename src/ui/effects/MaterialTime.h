#pragma once

#include "engine/core/Time.h"

/// A material's clock one frame later. It wraps at most once.
inline float AdvanceMaterialTime(float time, float multiplier, float max) {
    time += engine::Time::Delta() * multiplier;
    return time > max ? time - max : time;
}
