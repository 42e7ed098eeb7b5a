#pragma once

#include <sys/mman.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace balance {

/// Asks the question in a copy of this process, so that whatever it does to the game is undone. Throws when the copy
/// gives no answer.
bool AskInCopy(const std::function<bool()>& question);

/// Calls `job` with each index below `count`, each in a process of its own and `atOnce` at a time. Throws when one
/// fails.
void ForEachInCopies(int count, int atOnce, const std::function<void(int)>& job);

/// The same, gathering what the jobs return, in order.
template <class Result>
std::vector<Result> GatherFromCopies(int count, int atOnce, const std::function<Result(int)>& job) {
    static_assert(std::is_trivially_copyable_v<Result>);
    const size_t size = sizeof(Result) * static_cast<size_t>(count);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::runtime_error("there is no memory for the results");
    const std::shared_ptr<Result[]> shared(static_cast<Result*>(memory), [size](Result* all) { munmap(all, size); });

    ForEachInCopies(count, atOnce, [&](int index) { shared[index] = job(index); });
    return {shared.get(), shared.get() + count};
}

} // namespace balance
