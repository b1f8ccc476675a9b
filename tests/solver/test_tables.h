// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tables the solver tests share: the committed one, read from beside the programs, and
// quick solves of a game's last turns.

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/solver/solver.h"
#include "engine/solver/strategy_table.h"

namespace teeroll::testing {

#ifdef TEEROLL_QUICK_SOLVER_TESTS
inline constexpr bool kQuickRuns = true;  // Debug and sanitizer builds
#else
inline constexpr bool kQuickRuns = false;
#endif

inline const StrategyTable& CommittedTable() {
    static const StrategyTable table = [] {
        StrategyReadResult read = ReadStrategyTable(TEEROLL_STRATEGY_TABLE);
        EXPECT_TRUE(read.table) << read.error;
        return read.table ? std::move(*read.table) : StrategyTable();
    }();
    return table;
}

// V for the sets with at least `fewestClaimed` claims, solved here; the others are NaN.
inline const StrategyTable& LastTurnsTable(solver::FiveKindRule rule, int fewestClaimed) {
    static std::map<std::pair<solver::FiveKindRule, int>, StrategyTable> tables;
    auto [it, fresh] = tables.try_emplace({rule, fewestClaimed});
    if (fresh) {
        solver::SolveOptions options;
        options.rule = rule;
        options.fewestClaimed = fewestClaimed;
        it->second = StrategyTable(solver::SolveValues(options), rule);
    }
    return it->second;
}

inline solver::ClaimedSet AllBut(std::initializer_list<int> open) {
    solver::ClaimedSet claimed = solver::kAllCategories;
    for (int c : open) claimed &= ~(1u << (c - 1));
    return claimed;
}

}  // namespace teeroll::testing
