#pragma once

#include <benchmark/benchmark.h>

#include <functional>

inline constexpr int FRAME_WIDTH = 540;
inline constexpr int FRAME_HEIGHT = 960;
inline constexpr float FRAME_STEP = 1.0f / 60;

/// The most memory that this process has held so far, in MiB.
double PeakMemoryMiB();

/// Runs `frame` once for each iteration, and reports the median frame as counters: "wall_ms", "cpu_ms" (of all
/// threads) and "allocations"; "best_ms", the fastest frame, is what still means something on a busy machine,
/// "p99_ms" what only one frame in a hundred takes longer than, and "most_allocations" the most that any one frame
/// made. "peak_mib" is `PeakMemoryMiB` at the end.
/// `between` runs before each frame, unmeasured.
void MeasureFrames(benchmark::State& state, const std::function<void()>& frame,
                   const std::function<void()>& between = {});

/// Sets up a benchmark that uses `MeasureFrames`.
inline void TimedByFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}
