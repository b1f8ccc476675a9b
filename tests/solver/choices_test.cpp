// SPDX-License-Identifier: GPL-3.0-or-later
// The per-decision values: which choices there are, what a claim is worth, and that the
// choices agree with the table they come from.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/solver/solver_placed.h"
#include "engine/solver/strategy.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

using solver::ClaimedSet;
using Five = std::array<int, 5>;

// The values 1 to 5 out of order and a single colour; the tests below use them for Royal Flush and
// Chance.
constexpr Five kRoyalValues{3, 1, 5, 2, 4};
constexpr Five kOneColour{2, 2, 2, 2, 2};

// Categories are numbered from 1, so category k is bit k - 1; for example Bit(3) is 4.
ClaimedSet Bit(int category) { return 1u << (category - 1); }

// Before roll 3 every subset of the five dice can be marked, 2^5 = 32 markings, and none after it.
// The 15 claims are the open ones, with the three claimed categories absent. The list is sorted
// ascending by value, so it starts with the lowest.
TEST(Choices, EveryMarkingAndEveryOpenClaimBestFirst) {
    const StrategyTable& table = CommittedTable();
    const ClaimedSet claimed = Bit(kOnes) | Bit(kFlush) | Bit(kChance);
    const TurnPlan plan(table, claimed, 12);
    for (int roll = 1; roll <= 3; ++roll) {
        const std::vector<Choice> choices = plan.Choices({6, 6, 2, 3, 6}, {1, 2, 1, 1, 2}, roll);
        std::set<int> marks, claims;
        for (const Choice& c : choices) (c.IsRoll() ? marks.insert(c.marks) : claims.insert(c.claim));
        EXPECT_EQ(marks.size(), roll < 3 ? 32u : 0u) << roll;
        EXPECT_EQ(claims.size(), 15u) << roll;
        EXPECT_EQ(choices.size(), marks.size() + claims.size());
        EXPECT_FALSE(claims.count(kOnes) || claims.count(kFlush) || claims.count(kChance));
        EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end(),
                                   [](const Choice& a, const Choice& b) { return a.value < b.value; }));
    }
}

// Every input check gives an empty list: a die value of 0 or 7, colour 3, roll 0 or 4, every
// category claimed, or an empty table.
TEST(Choices, NothingForDiceOrRollsOutOfRange) {
    const TurnPlan plan(CommittedTable(), 0, 17);
    EXPECT_TRUE(plan.Choices({0, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 1).empty());
    EXPECT_TRUE(plan.Choices({7, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 1).empty());
    EXPECT_TRUE(plan.Choices({1, 1, 2, 3, 4}, {1, 3, 1, 1, 1}, 1).empty());
    EXPECT_TRUE(plan.Choices({1, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 0).empty());
    EXPECT_TRUE(plan.Choices({1, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 4).empty());
    EXPECT_TRUE(TurnPlan(CommittedTable(), solver::kAllCategories, 17)
                    .Choices({1, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 1).empty());
    EXPECT_TRUE(TurnPlan(StrategyTable(), 0, 17).Choices({1, 1, 2, 3, 4}, {1, 1, 1, 1, 1}, 1).empty());
}

struct ClaimCase {
    Five values, colours;
    HandCategory category;
    int target;
    int offset[3];  // after roll 1, 2, 3
};

// A claim is worth the table's value for the set with it added, plus an offset. When the hand
// makes the category the offset is -1, 0 or 1 after roll 1, 2 or 3; otherwise it is 2. Chance on
// 3+1+5+2+4 = 15 makes target 15 but misses 16.
TEST(Choices, AClaimCostsItsHoleAndTheRestOfTheGame) {
    const StrategyTable& table = CommittedTable();
    const ClaimCase cases[] = {
        {kRoyalValues, kOneColour, kRoyalFlush, 17, {-1, 0, 1}},
        {kRoyalValues, {1, 2, 2, 2, 2}, kRoyalFlush, 17, {2, 2, 2}},
        {kRoyalValues, kOneColour, kSixes, 17, {2, 2, 2}},
        {kRoyalValues, kOneColour, kChance, 15, {-1, 0, 1}},
        {kRoyalValues, kOneColour, kChance, 16, {2, 2, 2}},
        // A five of a kind is judged as it lies: 1 1 2 2 2 by colour makes "Mixd House".
        {{4, 4, 4, 4, 4}, {1, 1, 2, 2, 2}, kMixedHouse, 20, {-1, 0, 1}},
        {{4, 4, 4, 4, 4}, {1, 2, 1, 2, 2}, kMixedHouse, 20, {2, 2, 2}},
    };
    const ClaimedSet claimed = Bit(kTwos) | Bit(kFullHouse);
    for (const ClaimCase& c : cases) {
        const TurnPlan plan(table, claimed, c.target);
        for (int roll = 1; roll <= 3; ++roll) {
            const std::vector<Choice> choices = plan.Choices(c.values, c.colours, roll);
            const auto it = std::find_if(choices.begin(), choices.end(),
                                         [&](const Choice& x) { return x.claim == c.category; });
            ASSERT_NE(it, choices.end());
            EXPECT_FLOAT_EQ(it->value, c.offset[roll - 1] + table.Value(claimed | Bit(c.category)))
                << CategoryCaption(c.category) << " roll " << roll;
        }
    }
}

// Swapping colours 1 and 2 on every die must give each move the same value. Sorting by claim and
// marks pairs the moves up.
TEST(Choices, SwappingEveryColourChangesNoValue) {
    const TurnPlan plan(CommittedTable(), Bit(kSixes) | Bit(kTwoPair), 22);
    const Five values{5, 2, 5, 5, 2};
    const Five colours{1, 2, 2, 1, 2}, swapped{2, 1, 1, 2, 1};
    for (int roll = 1; roll <= 3; ++roll) {
        std::vector<Choice> a = plan.Choices(values, colours, roll), b = plan.Choices(values, swapped, roll);
        auto byMove = [](const Choice& x, const Choice& y) {
            return std::tie(x.claim, x.marks) < std::tie(y.claim, y.marks);
        };
        std::sort(a.begin(), a.end(), byMove);
        std::sort(b.begin(), b.end(), byMove);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].value, b[i].value) << i;
    }
}

// For each claimed set, the best first-roll value, weighted over every placed first roll, must
// equal plan.Value(). Averaging the 26 targets from 5 to 30 (hence / 26) must then give the
// table's value. Quick runs stop after target 6 and skip that second check.
TEST(Choices, BestFirstChoicesAveragedOverFirstRollsGiveTheTablesValue) {
    const StrategyTable& table = CommittedTable();
    // Every first roll in its places: the table knows where the dice lie.
    const solver::PlacedSpace& ps = solver::PlacedSpace::Get();
    const ClaimedSet sets[] = {0, Bit(kFiveKind) | Bit(kOnePair) | Bit(kLowStraight),
                               solver::kAllCategories & ~Bit(kChance) & ~Bit(kMixedHouse)};
    for (const ClaimedSet claimed : sets) {
        double overTargets = 0;
        for (int target = 5; target <= 30; ++target) {
            const TurnPlan plan(table, claimed, target);
            double expected = 0;
            for (int r = 0; r < ps.RollCount(); ++r) {
                Five values{}, colours{};
                const solver::Places& dice = ps.Dice(ps.RollBegin() + r);
                for (int d = 0; d < 5; ++d) {
                    // A place is converted with FaceValue and FaceColour of dice[d] - 1.
                    values[d] = solver::FaceValue(dice[d] - 1);
                    colours[d] = solver::FaceColour(dice[d] - 1);
                }
                expected += ps.Weight(r) * plan.Choices(values, colours, 1).front().value;
            }
            EXPECT_NEAR(expected, plan.Value(), 1e-5) << claimed << " target " << target;
            overTargets += plan.Value() / 26;
            if (kQuickRuns && target == 6) break;
        }
        if (!kQuickRuns) {
            EXPECT_NEAR(overTargets, table.Value(claimed), 1e-5) << claimed;
        }
    }
}

}  // namespace
}  // namespace teeroll::testing
