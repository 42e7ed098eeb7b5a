#pragma once

#include "engine/core/Random.h"
#include "engine/math/Math.h"

#include <cstdint>

/// The autopilot's one finger. A touch comes down in the coming frame, and the game acts on it after that frame's
/// updates.
class AutopilotFinger {
public:
    explicit AutopilotFinger(std::uint64_t seed) : m_Dice(seed) {}

    /// Once before every frame.
    void Tick() { m_BusyFrames = std::max(0, m_BusyFrames - 1); }
    bool IsFree() const { return m_BusyFrames == 0; }

    /// On free space.
    void Tap();
    void Tap(engine::Vec2 position);
    /// In one of the four directions.
    void Swipe();
    /// By how many seconds the next tap misses its moment.
    float DrawError(float deviation);

private:
    engine::RandomStream m_Dice;
    int m_BusyFrames = 0;
};
