#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace engine {

/// The frame's time, in seconds. For the calendar see `Clock`.
class Time final : public Service {
public:
    /// This frame's step: capped, then scaled. Updates still run when it is 0.
    static float Delta() { return Get<Time>().m_Delta; }
    static float UnscaledDelta() { return Get<Time>().m_UnscaledDelta; }
    /// The sums of the steps since launch.
    static float Elapsed() { return static_cast<float>(Get<Time>().m_Elapsed); }
    static float UnscaledElapsed() { return static_cast<float>(Get<Time>().m_UnscaledElapsed); }
    /// 1 in the first frame.
    static std::int64_t Frame() { return Get<Time>().m_Frame; }

    static float Scale() { return Get<Time>().m_Scale; }
    /// Counts from the next frame on.
    static void SetScale(float scale) { Get<Time>().m_Scale = scale; }
    static float MaxDelta() { return Get<Time>().m_MaxDelta; }
    static void SetMaxDelta(float seconds) { Get<Time>().m_MaxDelta = seconds; }
    static int TargetFrameRate() { return Get<Time>().m_TargetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Get<Time>().m_TargetFrameRate = framesPerSecond; }

private:
    friend class Engine;

    void Advance(float step) {
        m_UnscaledDelta = step;
        m_Delta = (step < m_MaxDelta ? step : m_MaxDelta) * m_Scale;
        m_UnscaledElapsed += m_UnscaledDelta;
        m_Elapsed += m_Delta;
        ++m_Frame;
    }

    float m_Delta = 0;
    float m_UnscaledDelta = 0;
    double m_Elapsed = 0;
    double m_UnscaledElapsed = 0;
    std::int64_t m_Frame = 0;
    float m_Scale = 1;
    float m_MaxDelta = 1.0f / 3;
    int m_TargetFrameRate = 60;
};

} // namespace engine
