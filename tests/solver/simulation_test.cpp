// SPDX-License-Identifier: GPL-3.0-or-later
// Whole solitaire games through the engine: the optimal policy scores what the table
// promises, and beats a greedy one by a margin worth having.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "players.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

// TEEROLL_SIMULATION_GAMES overrides the number of games, for longer runs by hand.
int Games() {
    if (const char* games = std::getenv("TEEROLL_SIMULATION_GAMES")) return std::atoi(games);
    return kQuickRuns ? 320 : 100000;
}

TEST(Simulation, OptimalPlayScoresTheTableAndBeatsGreedy) {
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    const int games = Games();
    ASSERT_GT(games, 1);
    const double promised = table.Value(0);
    const RunSummary optimal = PlayOptimal(table, games, 1, 2);
    const RunSummary greedy = PlayGreedy(games, 1, 2);

    std::printf("V(empty set)        %+.4f strokes over par\n", promised);
    std::printf("optimal, %6d games %+.4f +- %.4f (standard error)\n", optimal.games, optimal.mean,
                optimal.standardError);
    std::printf("greedy,  %6d games %+.4f +- %.4f\n", greedy.games, greedy.mean,
                greedy.standardError);
    std::printf("gain of optimal play %.4f strokes per game\n", greedy.mean - optimal.mean);

    EXPECT_EQ(optimal.games, games);
    EXPECT_EQ(greedy.games, games);
    EXPECT_LT(std::fabs(optimal.mean - promised), 3 * optimal.standardError);
    EXPECT_GT(greedy.mean - optimal.mean,
              3 * std::hypot(optimal.standardError, greedy.standardError));
}

}  // namespace
}  // namespace teeroll::testing
