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
