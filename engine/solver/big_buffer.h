// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An allocator for the solver's buffers of megabytes. Fresh pages cost a fault each, and a
// turn solved over the dice in their places first touches some 6 MB: on Linux such
// buffers ask for 2 MB pages, which fault 512 times less often (the first review of a game
// then opens in half the time).

#include <cstddef>
#include <cstdlib>
#include <memory_resource>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace teeroll::solver {

template <class T>
struct BigBufferAllocator {
    using value_type = T;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;

    BigBufferAllocator() = default;
    template <class U>
    BigBufferAllocator(const BigBufferAllocator<U>&) {}

    static std::size_t Rounded(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        return bytes >= kHugePage / 2 ? (bytes + kHugePage - 1) / kHugePage * kHugePage : 0;
    }

    T* allocate(std::size_t n) {
        if (const std::size_t rounded = Rounded(n)) {
            void* p = std::aligned_alloc(kHugePage, rounded);
            if (!p) throw std::bad_alloc();
#ifdef __linux__
            madvise(p, rounded, MADV_HUGEPAGE);  // a hint: without it, ordinary pages
#endif
            return static_cast<T*>(p);
        }
        return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{alignof(T)}));
    }
    void deallocate(T* p, std::size_t n) {
        if (Rounded(n)) std::free(p);
        else ::operator delete(p, std::align_val_t{alignof(T)});
    }

    // Left unset: every solve writes a buffer before it reads it, and
    // a value-initialising resize would pass over megabytes once more.
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const BigBufferAllocator<U>&) const { return true; }
};

// The tables built once and kept for the run (the dice spaces and the kernel's tables, under
// 2 MB together) are built at the first hint, computer decision or review: their hundreds of
// 4 KB pages cost more in faults than the building itself, so they share 2 MB pages. Never
// freed; a vector here must be sized once, as a grown one leaves its old storage behind.
std::pmr::memory_resource* LastingMemory();

}  // namespace teeroll::solver
