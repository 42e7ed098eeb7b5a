#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace engine {

/// Takes memory straight from the system and gives it straight back. Sounds are made on a thread of their own, and
/// the heap of a thread keeps what it once held, as ours is set to: a sound made there would stay resident after the
/// device had copied it.
template <class T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <class U>
    explicit PageAllocator(const PageAllocator<U>&) {}

    T* allocate(size_t count) {
        void* pages = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(pages);
    }
    void deallocate(T* values, size_t count) { munmap(values, count * sizeof(T)); }
    bool operator==(const PageAllocator&) const = default;
};

} // namespace engine
