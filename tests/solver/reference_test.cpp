// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against a plain solver over ordered dice, on the sets with one or two
// categories open: every value, and single decisions.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/solver/strategy.h"
#include "reference_game.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

using solver::ClaimedSet;
using solver::FiveKindRule;

constexpr double kTolerance = 1e-5;
using OpenSet = std::vector<int>;

std::string Name(const OpenSet& open) {
    std::string name = "open:";
    for (int c : open) name += " \"" + std::string(CategoryCaption(c)) + "\"";
    return name;
}

ClaimedSet ClaimedAllBut(const OpenSet& open) {
    ClaimedSet claimed = solver::kAllCategories;
    for (int c : open) claimed &= ~(1u << (c - 1));
    return claimed;
}

// The sets one shard checks. A set with chance open costs 26 turns, so those are split
// over two shards; the quick builds take a few of each kind.
enum class Shard { OneLeft, TwoLeft, TwoLeftChanceLow, TwoLeftChanceHigh };

std::vector<OpenSet> SetsOf(Shard shard) {
    if (kQuickRuns) {
        switch (shard) {
        case Shard::OneLeft: return {{kMixedHouse}, {kRoyalFlush}};
        case Shard::TwoLeft: return {{kMixedHouse, kFiveKind}};
        case Shard::TwoLeftChanceLow: return {};
        case Shard::TwoLeftChanceHigh: return {};  // chance: one target in the decisions
        }
    }
    std::vector<OpenSet> sets;
    if (shard == Shard::OneLeft) {
        for (int c = 1; c <= 18; ++c) sets.push_back({c});
        return sets;
    }
    for (int a = 1; a <= 18; ++a)
        for (int b = a + 1; b <= 18; ++b) {
            const bool chance = a == kChance || b == kChance;
            const int other = a == kChance ? b : a;
            if ((shard == Shard::TwoLeft && !chance) ||
                (shard == Shard::TwoLeftChanceLow && chance && other < 9) ||
                (shard == Shard::TwoLeftChanceHigh && chance && other >= 9))
                sets.push_back({a, b});
        }
    return sets;
}

class ReferenceValueTest : public ::testing::TestWithParam<Shard> {};

TEST_P(ReferenceValueTest, SolverMatchesOrderedDice) {
    ReferenceGame reference(FiveKindJudging::Never);
    const StrategyTable& table = LastTurnsTable(FiveKindRule::Never, 16);
    for (const OpenSet& open : SetsOf(GetParam())) {
        const ClaimedSet claimed = ClaimedAllBut(open);
        EXPECT_NEAR(table.Value(claimed), reference.Value(claimed), kTolerance) << Name(open);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, ReferenceValueTest,
                         ::testing::Values(Shard::OneLeft, Shard::TwoLeft,
                                           Shard::TwoLeftChanceLow, Shard::TwoLeftChanceHigh));

// With "Mixd House" open a five of a kind split two and three by colour counts as the
// solver's rule says; the reference judges it the same way.
std::vector<OpenSet> MixedHouseSets() {
    if (kQuickRuns) return {{kMixedHouse}};
    return {{kMixedHouse}, {kMixedHouse, kFiveKind}, {kMixedHouse, kFullHouse},
            {kMixedHouse, kFours}, {kMixedHouse, kFlush}};
}

TEST(ReferenceRules, AlwaysRuleMatchesOrderedDice) {
    ReferenceGame reference(FiveKindJudging::Always);
    const StrategyTable& table = LastTurnsTable(FiveKindRule::Always, 16);
    for (const OpenSet& open : MixedHouseSets()) {
        const ClaimedSet claimed = ClaimedAllBut(open);
        EXPECT_NEAR(table.Value(claimed), reference.Value(claimed), kTolerance) << Name(open);
    }
}

TEST(ReferenceRules, DiceInTheirOrderMatchTheirOwnSolveAndLieBetweenTheRules) {
    ReferenceGame reference(FiveKindJudging::ByOrder);
    const StrategyTable& byOrder = LastTurnsTable(FiveKindRule::ByOrder, 16);
    const StrategyTable& never = LastTurnsTable(FiveKindRule::Never, 16);
    const StrategyTable& always = LastTurnsTable(FiveKindRule::Always, 16);
    for (const OpenSet& open : MixedHouseSets()) {
        const ClaimedSet claimed = ClaimedAllBut(open);
        const double truth = reference.Value(claimed);
        std::printf("%-40s never %.6f  by order %.6f (reference %.6f)  always %.6f\n",
                    Name(open).c_str(), never.Value(claimed), byOrder.Value(claimed), truth,
                    always.Value(claimed));
        EXPECT_NEAR(byOrder.Value(claimed), truth, kTolerance) << Name(open);
        EXPECT_LT(always.Value(claimed), truth) << Name(open);
        EXPECT_LT(truth, never.Value(claimed)) << Name(open);
    }
}

struct DecisionCase {
    OpenSet open;
    int target;
};

// Dice for single decisions: some at random, and some where most dice share a value, so
// that the places of a five of a kind in the making come up.
std::vector<std::pair<std::array<int, 5>, std::array<int, 5>>> SampleDice(int count) {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> value(1, 6), colour(1, 2), coin(0, 3);
    std::vector<std::pair<std::array<int, 5>, std::array<int, 5>>> dice;
    for (int sample = 0; sample < count; ++sample) {
        const bool alike = sample % 2 == 1;
        const int common = value(random);
        std::array<int, 5> values{}, colours{};
        for (int d = 0; d < 5; ++d) {
            values[d] = alike && coin(random) > 0 ? common : value(random);
            colours[d] = colour(random);
        }
        dice.push_back({values, colours});
    }
    return dice;
}

// Every choice of the solver's plan against the reference's, at each roll.
void CheckDecisions(FiveKindJudging judging, FiveKindRule rule, const std::vector<DecisionCase>& cases,
                    int samples) {
    ReferenceGame reference(judging);
    const StrategyTable& table = LastTurnsTable(rule, 16);
    for (const DecisionCase& c : cases) {
        const ClaimedSet claimed = ClaimedAllBut(c.open);
        const ReferenceGame::Turn turn = reference.SolveTurn(claimed, c.target);
        const TurnPlan plan(table, claimed, c.target);
        EXPECT_NEAR(plan.Value(), turn.value, kTolerance) << Name(c.open);

        for (const auto& [values, colours] : SampleDice(samples)) {
            // Claims are judged by order in the plan; a reference that judges a five of a
            // kind otherwise would disagree there.
            if (judging != FiveKindJudging::ByOrder &&
                values == std::array<int, 5>{values[0], values[0], values[0], values[0], values[0]})
                continue;
            const int order = ReferenceGame::OrderIndex(values, colours);
            for (int roll = 1; roll <= 3; ++roll) {
                const std::vector<Choice> choices = plan.Choices(values, colours, roll);
                ASSERT_EQ(choices.size(), c.open.size() + (roll < 3 ? 32 : 0));
                for (const Choice& choice : choices) {
                    const double expected =
                        choice.IsRoll()
                            ? (roll == 1 ? turn.before2 : turn.before3)[ReferenceGame::PatternIndex(
                                  order, choice.marks)]
                            : reference.ClaimValue(claimed, choice.claim, order, c.target, roll);
                    EXPECT_NEAR(choice.value, expected, kTolerance)
                        << Name(c.open) << " roll " << roll << " marks " << choice.marks
                        << " claim " << choice.claim;
                }
                const std::vector<double>& stand =
                    roll == 1 ? turn.standAfter1 : roll == 2 ? turn.standAfter2 : turn.standAfter3;
                EXPECT_NEAR(choices.front().value, stand[order], kTolerance);
            }
        }
    }
}

TEST(ReferenceDecisions, EveryChoiceMatchesOrderedDice) {
    std::vector<DecisionCase> cases = {{{kMixedHouse, kFiveKind}, 17}, {{kChance}, 24}};
    if (!kQuickRuns) {
        cases.push_back({{kChance, kLowStraight}, 15});
        cases.push_back({{kFlush, kRoyalFlush}, 9});
    }
    CheckDecisions(FiveKindJudging::Never, FiveKindRule::Never, cases, 60);
}

TEST(ReferenceDecisions, WithMixedHouseOpenEveryChoiceMatchesDiceInTheirPlaces) {
    std::vector<DecisionCase> cases = {{{kMixedHouse}, 17}};
    if (!kQuickRuns) {
        cases.push_back({{kMixedHouse, kFiveKind}, 17});
        cases.push_back({{kMixedHouse, kChance}, 30});
        cases.push_back({{kMixedHouse, kFlush}, 9});
    }
    CheckDecisions(FiveKindJudging::ByOrder, FiveKindRule::ByOrder, cases, kQuickRuns ? 40 : 120);
}

}  // namespace
}  // namespace teeroll::testing
