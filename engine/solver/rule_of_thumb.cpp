// SPDX-License-Identifier: GPL-3.0-or-later
// The "Casual" golfer: a rule of thumb a person might play by, with no look beyond the
// next throw.

#include "engine/hands.h"
#include "engine/solver/policy.h"

namespace teeroll {
namespace {

// The chance of making each category, per keep, when the rest of the dice are thrown once.
struct Odds {
    std::array<std::vector<float>, 19> category;  // [c][keep id]; chance left out
    std::array<std::vector<float>, 31> chance;    // [target][keep id]

    Odds() {
        const solver::DiceSpace& ds = solver::DiceSpace::Get();
        auto fill = [&](std::vector<float>& odds, auto made) {
            odds.assign(static_cast<std::size_t>(ds.KeepCount()), 0);
            for (int r = 0; r < ds.RollCount(); ++r) odds[ds.RollBegin() + r] = made(r) ? 1 : 0;
            for (int id = ds.RollBegin() - 1; id >= 0; --id) {
                float sum = 0;
                for (int child : ds.Children(id)) sum += odds[child];
                odds[id] = sum / 12;
            }
        };
        for (int c = 1; c <= 18; ++c)
            if (c != kChance)
                fill(category[c], [&](int r) {
                    return (ds.Made(r, solver::FiveKindRule::Never) & (1u << (c - 1))) != 0;
                });
        for (int t = 5; t <= 30; ++t) fill(chance[t], [&](int r) { return ds.Sum(r) == t; });
    }

    float Of(int c, int target, int id) const {
        if (c != kChance) return category[c][id];
        return target >= 5 && target <= 30 ? chance[target][id] : 0;
    }
};

}  // namespace

Choice RuleOfThumbMove(const Decision& d) {
    static const Odds odds;
    const solver::DiceSpace& ds = solver::DiceSpace::Get();
    auto open = [&](int c) { return !(d.claimed & (1u << (c - 1))); };

    // The rarest made category; failing that, after the last roll, the rarest open one.
    auto rarest = [&](bool mustBeMade) {
        int best = 0;
        for (int c = 1; c <= 18; ++c) {
            if (!open(c) || (mustBeMade && !JudgeHand(c, d.values, d.colours, d.target))) continue;
            if (best == 0 || odds.Of(c, d.target, 0) < odds.Of(best, d.target, 0)) best = c;
        }
        return best;
    };
    if (const int made = rarest(true)) return {0, made, 0};
    if (d.accepted || d.roll >= 3) return {0, rarest(false), 0};

    Choice best{31, 0, -1};
    for (int marks = 0; marks < 32; ++marks) {
        solver::Multiset kept{};
        for (int i = 0; i < 5; ++i)
            if (!(marks & (1 << i))) ++kept[solver::FaceOf(d.values[i], d.colours[i])];
        const int id = ds.Id(kept);
        for (int c = 1; c <= 18; ++c)
            if (open(c) && odds.Of(c, d.target, id) > best.value) best = {marks, 0, odds.Of(c, d.target, id)};
    }
    best.value = 0;  // a chance, not a value in strokes
    return best;
}

}  // namespace teeroll

namespace teeroll {
namespace {

// How much a new player wants each hand: the showy ones most, the number rows least.
double Appeal(int c) {
    switch (c) {
    case kTwoPair: return 1.1;
    case kThreeKind: return 1.2;
    case kFlush:
    case kLowStraight:
    case kHighStraight:
    case kFullHouse: return 1.3;
    case kMixedHouse:
    case kFourKind: return 1.4;
    case kRoyalFlush:
    case kFiveKind: return 1.5;
    default: return 1;
    }
}

// The hand a new player takes the dice for at a glance.
int LookAlike(int c) {
    switch (c) {
    case kFullHouse: return kMixedHouse;
    case kMixedHouse: return kFullHouse;
    case kLowStraight: return kHighStraight;
    case kHighStraight: return kLowStraight;
    case kFlush: return kRoyalFlush;
    case kTwoPair: return kFullHouse;
    case kThreeKind: return kFourKind;
    default: return 0;
    }
}

constexpr std::uint64_t kMisjudgeOneIn = 8;

}  // namespace

Choice BeginnerMove(const Decision& d, std::uint64_t luck) {
    static const Odds odds;
    const solver::DiceSpace& ds = solver::DiceSpace::Get();
    auto open = [&](int c) { return !(d.claimed & (1u << (c - 1))); };
    auto made = [&](int c) { return JudgeHand(c, d.values, d.colours, d.target); };
    auto claim = [&](int c) {
        const int other = LookAlike(c);
        if (luck % kMisjudgeOneIn == 0 && other != 0 && open(other) && !made(other)) c = other;
        return Choice{0, c, 0};
    };

    // The favourite: the most wanted hand, weighed by its chance on the next throw.
    int favourite = 0, favouriteMarks = 31;
    double favouriteWant = -1;
    for (int marks = 0; marks < 32; ++marks) {
        solver::Multiset kept{};
        for (int i = 0; i < 5; ++i)
            if (!(marks & (1 << i))) ++kept[solver::FaceOf(d.values[i], d.colours[i])];
        const int id = ds.Id(kept);
        for (int c = 1; c <= 18; ++c) {
            const double want = open(c) ? Appeal(c) * odds.Of(c, d.target, id) : -1;
            if (want > favouriteWant) favourite = c, favouriteMarks = marks, favouriteWant = want;
        }
    }
    const bool lastChance = d.accepted || d.roll >= 3;
    if (!lastChance) {
        if (made(favourite)) return claim(favourite);
        return {favouriteMarks, 0, 0};
    }

    // Out of rolls: the showiest hand made, else the plainest open row is given up, of
    // those the least likely.
    int best = 0;
    for (int c = 1; c <= 18; ++c)
        if (open(c) && made(c) && (best == 0 || Appeal(c) > Appeal(best))) best = c;
    if (best != 0) return claim(best);
    for (int c = 1; c <= 18; ++c)
        if (open(c) && (best == 0 || Appeal(c) < Appeal(best) ||
                        (Appeal(c) == Appeal(best) && odds.Of(c, d.target, 0) < odds.Of(best, d.target, 0))))
            best = c;
    return {0, best, 0};
}

}  // namespace teeroll
