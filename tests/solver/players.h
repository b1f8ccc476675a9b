// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solitaire games played through the engine's own entry points (a Game with a seeded
// ClockRandom and FakeEffects) by the optimal policy or by a simple greedy one.

#include <cstdint>
#include <functional>

#include "engine/game.h"
#include "engine/solver/strategy_table.h"

namespace teeroll::testing {

struct RunSummary {
    int games = 0;
    double mean = 0;           // strokes over par per game
    double standardError = 0;  // of the mean
};

// Called with each finished game, on the thread that played it, before its next game.
using GameOver = std::function<void(const Game&)>;

// Every decision the best by the table (all choices valued with TurnPlan). Game i draws
// from ClockRandom(seed + i), so a run repeats exactly whatever the thread count.
RunSummary PlayOptimal(const StrategyTable& table, int games, std::uint64_t seed, int threads,
                       const GameOver& onGameOver = {});

// The "Casual" computer golfer's rule of thumb (RuleOfThumbMove): claims the rarest open
// category that the dice make; otherwise keeps the dice that give one open category its
// best chance on the next throw; after the third roll with nothing made, gives up the open
// category least likely to be made.
RunSummary PlayGreedy(int games, std::uint64_t seed, int threads, const GameOver& onGameOver = {});

}  // namespace teeroll::testing
