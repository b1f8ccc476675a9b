// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The random draws of the game. Every draw is uniform in [0, 1); the order of the draws is
// part of the rules, so tests replace the source with a script.

#include <cstdint>
#include <random>

namespace teeroll {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    virtual void SeedFromClock() = 0;
};

class ClockRandom final : public RandomSource {
public:
    ClockRandom() { SeedFromClock(); }
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    double Next() override;
    void SeedFromClock() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace teeroll
