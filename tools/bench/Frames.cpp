#include "bench/Frames.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local long allocations = 0;

double Median(std::vector<double>& values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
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
        allocated.push_back(static_cast<double>(allocations - allocationsBefore));
        cpu.push_back(1000.0 * static_cast<double>(cpuTaken) / CLOCKS_PER_SEC);
        wall.push_back(1000 * taken.count());
        state.SetIterationTime(taken.count());
    }
    state.counters["best_ms"] = std::ranges::min(wall);
    state.counters["wall_ms"] = Median(wall);
    state.counters["cpu_ms"] = Median(cpu);
    // The median hides a frame that allocates now and then; the most does not.
    state.counters["most_allocations"] = std::ranges::max(allocated);
    state.counters["allocations"] = Median(allocated);
}
