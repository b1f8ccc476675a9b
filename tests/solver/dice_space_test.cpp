// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's view of the dice: multisets folded by the colour swap, their chances, and
// the claim that die order changes no verdict but the five of a kind in "Mixd House"; the
// dice in their places, which judge that one too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/hands.h"
#include "engine/solver/solver_dice.h"
#include "engine/solver/solver_placed.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

using solver::DiceSpace;
using solver::FiveKindRule;
using solver::Multiset;

// Each die has six values in two colours, so 12 faces, and an ordered throw of five dice is a
// five-digit base-12 number; this counts all 248832 of them.
constexpr int kOrders = 12 * 12 * 12 * 12 * 12;

// One ordered throw: the value and colour of each die in position, and the same dice counted by
// face with no order.
struct Ordered {
    std::array<int, 5> values{}, colours{};
    Multiset faces{};
};

// Reads the base-12 digits lowest first, die 0 first; a digit d gives value d / 2 + 1 and colour d
// % 2 + 1. For example, order 13 gives digits 1, 1, 0, 0, 0: dice 0 and 1 are a 1 of colour 2, and
// the rest are a 1 of colour 1.
Ordered Unpack(int order) {
    Ordered o;
    for (int i = 0; i < 5; ++i, order /= 12) {
        o.values[i] = order % 12 / 2 + 1;
        o.colours[i] = order % 2 + 1;
        ++o.faces[solver::FaceOf(o.values[i], o.colours[i])];
    }
    return o;
}

// The colour twin: each face's count moves to the face with the same value and the other colour,
// since 3 - c turns colour 1 into 2 and 2 into 1.
Multiset Swapped(const Multiset& m) {
    Multiset s{};
    for (int f = 0; f < solver::kFaces; ++f) s[solver::FaceOf(solver::FaceValue(f), 3 - solver::FaceColour(f))] = m[f];
    return s;
}

// Each roll's chance against the orders counted onto it, for either space.
template <class Space>
void ExpectWeightsCountOrders(const Space& space, const std::map<int, int>& orders) {
    // The number of distinct ids reached must match RollCount, so no roll is left without an order
    // that lands on it.
    EXPECT_EQ(static_cast<int>(orders.size()), space.RollCount());
    double total = 0;
    for (const auto& [id, n] : orders) {
        // Weights are indexed by roll, counted from RollBegin, and each must equal its share of
        // the orders counted onto it.
        EXPECT_NEAR(space.Weight(id - space.RollBegin()), double{1} * n / kOrders, 1e-12);
        total += space.Weight(id - space.RollBegin());
    }
    EXPECT_NEAR(total, 1, 1e-12);
}

TEST(DiceSpace, RollsAndTheirChancesCoverEveryOrderOfTheDice) {
    const DiceSpace& ds = DiceSpace::Get();
    // 4368 is the number of multisets of five dice from 12 faces, C(16, 5).
    EXPECT_EQ(ds.RollCount(), 4368 / 2);  // no roll of five dice is its own colour twin
    std::map<int, int> orders;
    // Every order must land on a roll id, not on a keep below RollBegin, and its colour twin must
    // land on the same id.
    for (int order = 0; order < kOrders; ++order) {
        const Multiset faces = Unpack(order).faces;
        const int id = ds.Id(faces);
        ASSERT_GE(id, ds.RollBegin());
        ASSERT_EQ(ds.Id(Swapped(faces)), id);
        ++orders[id];
    }
    ExpectWeightsCountOrders(ds, orders);
}

TEST(DiceSpace, KeepsGrowByOneDiePerFace) {
    const DiceSpace& ds = DiceSpace::Get();
    for (int id = 0; id < ds.RollBegin(); ++id) {
        for (int f = 0; f < solver::kFaces; ++f) {
            // A keep's child for face f may be stored as the colour twin of the grown dice,
            // because twins share one id.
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
        // Only a five of a kind whose colours split 2 and 3 can make "Mixd House" in one order and
        // miss it in another.
        const bool split = fiveKind && (ones == 2 || ones == 3);
        // Category c is bit c - 1 of the made mask. Chance is skipped because it depends on the
        // target, and JudgeHand is given target 0 here.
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
    // Both outcomes must occur among split fives of a kind, or die order would not matter at all.
    EXPECT_GT(byOrderMissed, 0);
    // Only the full enumeration keeps the exact 1 to 4 ratio; a stride-7 sample need not.
    if (!kQuickRuns) {
        EXPECT_EQ(byOrderMissed, 4 * byOrderMade);
    }
}

// Each of the five places gets its die's PlaceOf, so the result is a full roll with no empty
// place.
solver::Places PlacesOf(const Ordered& o) {
    solver::Places p{};
    for (int d = 0; d < 5; ++d) p[d] = solver::PlaceOf(o.values[d], o.colours[d]);
    return p;
}

TEST(PlacedSpace, EveryOrderOfTheDiceIsARollJudgedAsItLies) {
    const solver::PlacedSpace& ps = solver::PlacedSpace::Get();
    const int stride = kQuickRuns ? 7 : 1;
    std::map<int, int> orders;
    for (int order = 0; order < kOrders; order += stride) {
        const Ordered o = Unpack(order);
        // Places keep die order, so here the made mask must match JudgeHand for every category,
        // "Mixd House" included, with no split exception.
        const int id = ps.Id(PlacesOf(o));
        ASSERT_GE(id, ps.RollBegin());
        ++orders[id];
        const int roll = id - ps.RollBegin();
        int sum = 0;
        for (int v : o.values) sum += v;
        ASSERT_EQ(ps.Sum(roll), sum);
        for (HandCategory c = 1; c <= 18; ++c) {
            if (c == kChance) continue;
            ASSERT_EQ(JudgeHand(c, o.values, o.colours, 0), (ps.Made(roll) & (1u << (c - 1))) != 0)
                << CategoryCaption(c) << " order " << order;
        }
    }
    // Weights are checked only on the full enumeration, because sampled counts would not match the
    // true shares.
    if (!kQuickRuns) ExpectWeightsCountOrders(ps, orders);
}

TEST(PlacedSpace, KeepsAreTheSameOnlyWhereNoRuleTellsThemApart) {
    const solver::PlacedSpace& ps = solver::PlacedSpace::Get();
    // g and t are a 6 in colour 1 and in colour 2, and five is a 5 in colour 2.
    const std::uint8_t g = solver::PlaceOf(6, 1), t = solver::PlaceOf(6, 2), five = solver::PlaceOf(5, 2);
    using P = solver::Places;
    // Dice 1 and 2, dice 4 and 5, the two pairs and the colours swap freely.
    EXPECT_EQ(ps.Id(P{g, g, 0, t, t}), ps.Id(P{t, t, 0, g, g}));
    EXPECT_EQ(ps.Id(P{g, five, 0, t, 0}), ps.Id(P{0, t, 0, five, g}));
    // Swapping the colours of the first keep and moving die 1 to place 5 gives the second keep.
    EXPECT_EQ(ps.Id(P{g, 0, five, 0, 0}), ps.Id(P{0, 0, solver::PlaceOf(5, 1), 0, t}));
    // Die 3 stands apart, and so do the pairs.
    EXPECT_NE(ps.Id(P{g, g, 0, t, t}), ps.Id(P{g, t, 0, g, t}));
    EXPECT_NE(ps.Id(P{g, g, 0, t, t}), ps.Id(P{g, g, t, t, 0}));
    EXPECT_NE(ps.Id(P{g, 0, 0, 0, 0}), ps.Id(P{0, 0, g, 0, 0}));

    // A keep grows by filling one thrown place, and shrinks by throwing one kept die.
    for (int id = 0; id < ps.KeepCount(); ++id) {
        const P& dice = ps.Dice(id);
        const int kept = static_cast<int>(std::count_if(dice.begin(), dice.end(), [](auto s) { return s != 0; }));
        if (id < ps.RollBegin()) {
            // Each child of a keep must have exactly one empty place (0) fewer than its parent.
            for (int child : ps.Children(id)) {
                const P& c = ps.Dice(child);
                ASSERT_EQ(std::count(c.begin(), c.end(), 0), 5 - kept - 1) << id;
            }
        } else {
            ASSERT_EQ(kept, 5);
        }
        // Every parent id is lower than its child's, so going through ids in increasing order
        // reaches each parent before its children.
        for (const std::uint16_t* p = ps.ParentsBegin(id); p != ps.ParentsEnd(id); ++p)
            ASSERT_LT(*p, id);
    }
}

}  // namespace
}  // namespace teeroll::testing
