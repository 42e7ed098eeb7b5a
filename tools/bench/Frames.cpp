/*
 * Measures frames by time, processor time and heap allocations. The global `operator new` is
 * replaced by one that adds to a counter, and the measuring loop takes the difference of that
 * counter around each frame. The samples are kept until the loop ends, then boiled down to
 * counters.
 */
#include "bench/Frames.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace {

// One count per thread, so a frame is charged only for what the measuring thread allocates, while
// its processor time covers all threads.
thread_local long allocations = 0;

/// The value that `share` of them are at or below.
double Quantile(std::vector<double>& values, double share) {
    // Of 200 values, a share of 0.5 picks index 100 and 0.99 picks index 198; the cap keeps a
    // share of 1 inside. There must be at least one value, and their order is changed.
    const auto at = values.begin() + std::min(std::ssize(values) - 1, static_cast<long>(share * std::ssize(values)));
    std::ranges::nth_element(values, at);
    return *at;
}

} // namespace

// Linux gives the figure in kB, hence the division by 1024. Gives 0 where there is no such entry.
double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    return 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc` may return null for a size of 0, but `new` must not, so at least one byte is asked
    // for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void MeasureFrames(benchmark::State& state, const std::function<void()>& frame, const std::function<void()>& between) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> wall, cpu, allocated;
    while (state.KeepRunning()) {
        if (between)
            between();
        const long allocationsBefore = allocations;
        const std::clock_t cpuBefore = std::clock();
        const Clock::time_point before = Clock::now();
        frame();
        const std::chrono::duration<double> taken = Clock::now() - before;
        const std::clock_t cpuTaken = std::clock() - cpuBefore;
        // The samples are stored after all the readings, so the growth of these vectors is not
        // counted as the frame's.
        allocated.push_back(static_cast<double>(allocations - allocationsBefore));
        cpu.push_back(1000.0 * static_cast<double>(cpuTaken) / CLOCKS_PER_SEC);
        wall.push_back(1000 * taken.count());
        state.SetIterationTime(taken.count());
    }
    state.counters["best_ms"] = std::ranges::min(wall);
    state.counters["wall_ms"] = Quantile(wall, 0.5);
    state.counters["p99_ms"] = Quantile(wall, 0.99);
    state.counters["cpu_ms"] = Quantile(cpu, 0.5);
    state.counters["allocations"] = Quantile(allocated, 0.5);
    // The median hides a frame that allocates now and then; the most does not.
    state.counters["most_allocations"] = std::ranges::max(allocated);
    state.counters["peak_mib"] = PeakMemoryMiB();
}
