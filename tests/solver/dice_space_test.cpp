// The solver's view of the dice: multisets folded by the colour swap, their chances, and
// the claim that die order changes no verdict but the five of a kind in "Mixd House".

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/hands.h"
#include "engine/solver/solver_dice.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

using solver::DiceSpace;
using solver::FiveKindRule;
using solver::Multiset;

constexpr int kOrders = 12 * 12 * 12 * 12 * 12;

struct Ordered {
    std::array<int, 5> values{}, colours{};
    Multiset faces{};
};

Ordered Unpack(int order) {
    Ordered o;
    for (int i = 0; i < 5; ++i, order /= 12) {
        o.values[i] = order % 12 / 2 + 1;
        o.colours[i] = order % 2 + 1;
        ++o.faces[solver::FaceOf(o.values[i], o.colours[i])];
    }
    return o;
}

Multiset Swapped(const Multiset& m) {
    Multiset s{};
    for (int f = 0; f < solver::kFaces; ++f) s[solver::FaceOf(solver::FaceValue(f), 3 - solver::FaceColour(f))] = m[f];
    return s;
}

TEST(DiceSpace, RollsAndTheirChancesCoverEveryOrderOfTheDice) {
    const DiceSpace& ds = DiceSpace::Get();
    EXPECT_EQ(ds.RollCount(), 4368 / 2);  // no roll of five dice is its own colour twin
    std::map<int, int> orders;
    for (int order = 0; order < kOrders; ++order) {
        const Multiset faces = Unpack(order).faces;
        const int id = ds.Id(faces);
        ASSERT_GE(id, ds.RollBegin());
        ASSERT_EQ(ds.Id(Swapped(faces)), id);
        ++orders[id];
    }
    EXPECT_EQ(static_cast<int>(orders.size()), ds.RollCount());
    double total = 0;
    for (const auto& [id, n] : orders) {
        EXPECT_NEAR(ds.Weight(id - ds.RollBegin()), double{1} * n / kOrders, 1e-12);
        total += ds.Weight(id - ds.RollBegin());
    }
    EXPECT_NEAR(total, 1, 1e-12);
}

TEST(DiceSpace, KeepsGrowByOneDiePerFace) {
    const DiceSpace& ds = DiceSpace::Get();
    for (int id = 0; id < ds.RollBegin(); ++id) {
        for (int f = 0; f < solver::kFaces; ++f) {
            Multiset grown = ds.Dice(id);
            ++grown[f];
            const int child = ds.Children(id)[f];
            EXPECT_TRUE(ds.Dice(child) == grown || ds.Dice(child) == Swapped(grown)) << id << " " << f;
        }
    }
    EXPECT_EQ(ds.Id(Multiset{6}), -1);  // six dice
}

TEST(DiceSpace, OnlyFiveOfAKindInMixedHouseDependsOnOrder) {
    const DiceSpace& ds = DiceSpace::Get();
    const int stride = kQuickRuns ? 7 : 1;
    int byOrderMade = 0, byOrderMissed = 0;
    for (int order = 0; order < kOrders; order += stride) {
        const Ordered o = Unpack(order);
        const int roll = ds.Id(o.faces) - ds.RollBegin();
        const std::uint32_t never = ds.Made(roll, FiveKindRule::Never);
        const std::uint32_t always = ds.Made(roll, FiveKindRule::Always);
        const bool fiveKind = std::all_of(o.values.begin(), o.values.end(),
                                          [&](int v) { return v == o.values[0]; });
        const int ones = static_cast<int>(std::count(o.colours.begin(), o.colours.end(), 1));
        const bool split = fiveKind && (ones == 2 || ones == 3);
        for (HandCategory c = 1; c <= 18; ++c) {
            if (c == kChance) continue;
            const bool judged = JudgeHand(c, o.values, o.colours, 0);
            const std::uint32_t bit = 1u << (c - 1);
            if (c == kMixedHouse && split) {
                EXPECT_FALSE(never & bit);
                EXPECT_TRUE(always & bit);
                (judged ? byOrderMade : byOrderMissed) += 1;
            } else {
                ASSERT_EQ(judged, (never & bit) != 0) << CategoryCaption(c) << " order " << order;
                ASSERT_EQ(judged, (always & bit) != 0) << CategoryCaption(c) << " order " << order;
            }
        }
    }
    // Two orders in ten of a split five of a kind make it (colours 1 1 2 2 2 or 2 2 2 1 1).
    EXPECT_GT(byOrderMade, 0);
    EXPECT_GT(byOrderMissed, 0);
    if (!kQuickRuns) {
        EXPECT_EQ(byOrderMissed, 4 * byOrderMade);
    }
}

}  // namespace
}  // namespace teeroll::testing
