// SPDX-License-Identifier: GPL-3.0-or-later
// Whole solves: the committed table is what the solver makes today, threads change
// nothing, and the five-of-a-kind rule moves values only where "Mixd House" is open.

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/hands.h"
#include "engine/solver/solver.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

using solver::ClaimedSet;
using solver::FiveKindRule;
using solver::SolveOptions;

TEST(Solve, FreshSolveMatchesTheCommittedTable) {
    const StrategyTable& committed = CommittedTable();
    ASSERT_TRUE(committed.Loaded());
    SolveOptions options;
    options.fewestClaimed = kQuickRuns ? 15 : 0;
    const auto start = std::chrono::steady_clock::now();
    const std::vector<float> values = solver::SolveValues(options);
    std::printf("solved sets with %d or more claims in %.2f s\n", options.fewestClaimed,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    // The wider vector units may fuse a multiply and an add: the last bits can differ.
    for (ClaimedSet s = 0; s < solver::kStates; ++s)
        if (std::popcount(s) >= options.fewestClaimed) {
            ASSERT_NEAR(values[s], committed.Value(s), 1e-5) << s;
        }
}

TEST(Solve, ThreadsChangeNoValue) {
    SolveOptions one, two;
    one.threads = 1;
    two.threads = 2;
    one.fewestClaimed = two.fewestClaimed = kQuickRuns ? 16 : 13;
    const std::vector<float> a = solver::SolveValues(one), b = solver::SolveValues(two);
    for (ClaimedSet s = 0; s < solver::kStates; ++s)
        if (std::popcount(s) >= one.fewestClaimed) {
            ASSERT_EQ(a[s], b[s]) << s;
        }
}

// Values v and 7 - v swapped: a set and its mirror are worth the same, and a set that is
// its own mirror has the same turns for targets t and 35 - t.
TEST(Solve, MirroredSetsNeedNoSolveOfTheirOwn) {
    SolveOptions plain, mirrored;
    plain.mirror = false;
    plain.fewestClaimed = mirrored.fewestClaimed = kQuickRuns ? 15 : 13;
    const std::vector<float> a = solver::SolveValues(plain), b = solver::SolveValues(mirrored);
    for (ClaimedSet s = 0; s < solver::kStates; ++s)
        if (std::popcount(s) >= plain.fewestClaimed) {
            ASSERT_NEAR(a[s], b[s], 1e-5) << s;
        }
}

TEST(Solve, FiveKindRuleMattersOnlyWhileMixedHouseIsOpen) {
    const int fewest = kQuickRuns ? 16 : 14;
    const StrategyTable& never = LastTurnsTable(FiveKindRule::Never, fewest);
    const StrategyTable& always = LastTurnsTable(FiveKindRule::Always, fewest);
    const StrategyTable& byOrder = LastTurnsTable(FiveKindRule::ByOrder, fewest);
    const ClaimedSet mixed = 1u << (kMixedHouse - 1);
    int belowNever = 0, aboveAlways = 0;
    for (ClaimedSet s = 0; s < solver::kStates; ++s) {
        if (std::popcount(s) < fewest || s == solver::kAllCategories) continue;
        if (s & mixed) {
            ASSERT_EQ(always.Value(s), never.Value(s)) << s;
            ASSERT_EQ(byOrder.Value(s), never.Value(s)) << s;
        } else {
            // The dice in their places make "Mixd House" in some of the orders the
            // multisets count all or none of.
            ASSERT_LE(always.Value(s), byOrder.Value(s) + 1e-6) << s;
            ASSERT_LE(byOrder.Value(s), never.Value(s) + 1e-6) << s;
            belowNever += byOrder.Value(s) < never.Value(s);
            aboveAlways += always.Value(s) < byOrder.Value(s);
        }
    }
    EXPECT_GT(belowNever, 0);
    EXPECT_GT(aboveAlways, 0);
}

}  // namespace
}  // namespace teeroll::testing
