// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arrays indexed from 1, as every table of the game numbers them (dice 1-5, seats 1-4,
// holes and categories 1-18). An index out of range is a programming error, caught in
// debug builds; entry points that take outside indices check them first.

#include <array>
#include <cassert>
#include <cstddef>

namespace teeroll {

template <class T, std::size_t N>
struct OneBased {
    std::array<T, N> items{};

    T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    void Fill(const T& value) { items.fill(value); }
    static constexpr std::size_t size() { return N; }
    bool operator==(const OneBased&) const = default;
};

}  // namespace teeroll
