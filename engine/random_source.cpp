// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random_source.h"

#include <chrono>

namespace teeroll {

double ClockRandom::Next() {
    // 53 random bits scaled into [0, 1): unlike uniform_real_distribution this can never
    // round up to 1.0, which would give a die a seventh face.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockRandom::SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(ticks));
}

}  // namespace teeroll
