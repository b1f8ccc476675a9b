// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/big_buffer.h"

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace teeroll::solver {
namespace {

// Hands out storage in order from 2 MB regions; threads solving at once may build their
// tables together.
class LastingResource final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t align) override {
        const std::lock_guard lock(mutex_);
        // Padding lifts next_ to the alignment: an address 3 past a multiple of 16 gets 13 bytes.
        std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(next_) % align) % align;
        // A request that does not fit starts a fresh region of whole 2 MB units (3 MB gives 4 MB),
        // and the old region's tail is left unused.
        if (!next_ || pad + bytes > left_) {
            BigBufferAllocator<std::byte> regions;
            const std::size_t size = std::max(kRegion, (bytes + kRegion - 1) / kRegion * kRegion);
            next_ = regions.allocate(size);
            left_ = size;
            pad = 0;
        }
        void* p = next_ + pad;
        next_ += pad + bytes;
        left_ -= pad + bytes;
        return p;
    }
    // Nothing is returned; every block lasts until the program ends.
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    static constexpr std::size_t kRegion = BigBufferAllocator<std::byte>::kHugePage;
    std::mutex mutex_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
};

}  // namespace

std::pmr::memory_resource* LastingMemory() {
    // Built at the first call and shared by all callers afterwards.
    static LastingResource resource;
    return &resource;
}

}  // namespace teeroll::solver
