// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/policy.h"

#include <cstdint>

#include "engine/hands.h"

namespace teeroll {
namespace {

// "Club" misjudges one close decision in this many: one whose second-best move costs at
// most kClubMargin strokes more.
constexpr std::uint64_t kClubSlip = 3;
constexpr float kClubMargin = 0.5f;

solver::ClaimedSet ClaimedBy(const GameState& state, int seat) {
    solver::ClaimedSet claimed = 0;
    for (int c = 1; c <= kCategories; ++c)
        if (state.HandAvailable[seat][c] == 0) claimed |= 1u << (c - 1);
    return claimed;
}

// The last turn solved on this thread. A turn's plan depends on nothing but its key: the
// claimed set, the target, the offsets, the table's rule and the values one claim away, so
// a turn's later decisions (and a hint between them) reuse it.
struct PlanKey {
    solver::ClaimedSet claimed = solver::kAllCategories;
    int target = 0;
    solver::HoleOffsets offsets{};
    solver::FiveKindRule rule{};
    std::array<float, 18> next{};
    bool operator==(const PlanKey&) const = default;
};

const TurnPlan& PlanFor(const StrategyTable& table, const solver::TurnJob& job) {
    thread_local PlanKey key;
    thread_local std::optional<TurnPlan> plan;
    PlanKey wanted{job.claimed, job.target, job.offsets, table.Rule(), {}};
    for (int c = 0; c < 18; ++c)
        if (!(job.claimed & (1u << c))) wanted.next[c] = table.Value(job.claimed | (1u << c));
    if (!plan || !(wanted == key)) {
        plan.emplace(table, job);
        key = wanted;
    }
    return *plan;
}

std::vector<Choice> ValuedChoices(const Decision& d, const StrategyTable& table,
                                  const solver::HoleOffsets& offsets) {
    if (!table.Loaded()) return {};
    std::vector<Choice> choices =
        PlanFor(table, solver::TurnJob{d.claimed, d.target, offsets}).Choices(d.values, d.colours, d.roll);
    if (d.accepted) std::erase_if(choices, [](const Choice& c) { return c.IsRoll(); });
    return choices;
}

// The same dice, hole and turn always give the same answer, so a game replays exactly and
// "Club" needs no random source of its own.
std::uint64_t DecisionHash(const GameState& state, const Decision& d) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    };
    mix(static_cast<std::uint64_t>(d.seat));
    mix(static_cast<std::uint64_t>(state.CurrentHole));
    mix(d.claimed);
    mix(static_cast<std::uint64_t>(d.target));
    mix(static_cast<std::uint64_t>(d.roll));
    for (int i = 0; i < 5; ++i) mix(static_cast<std::uint64_t>(d.values[i] * 2 + d.colours[i]));
    return h;
}

}  // namespace

std::string_view StrengthName(Strength strength) {
    switch (strength) {
    case Strength::Beginner: return "Beginner";
    case Strength::Casual: return "Casual";
    case Strength::Club: return "Club";
    case Strength::Pro: break;
    }
    return "Pro";
}

std::optional<Decision> CurrentDecision(const GameState& state) {
    const int seat = state.CurrentPlayer;
    const int stage = state.RollStage;
    if (seat < 1 || seat > kSeats || stage < 2 || stage > 4 || state.MustRoll == 1) return {};
    Decision d;
    d.seat = seat;
    d.claimed = ClaimedBy(state, seat);
    if (d.claimed == solver::kAllCategories) return {};
    d.target = state.ChanceRoll;
    d.accepted = stage == 4;
    d.roll = stage == 2 ? 1 : stage == 3 ? 2 : state.RollsUsed;
    if (d.roll < 1 || d.roll > 3) return {};
    for (int i = 1; i <= kDice; ++i) {
        d.values[i - 1] = state.Dice.DieValue[i];
        d.colours[i - 1] = state.Dice.DieColour[i];
        if (d.values[i - 1] < 1 || d.values[i - 1] > 6 || d.colours[i - 1] < 1 || d.colours[i - 1] > 2)
            return {};
    }
    return d;
}

std::vector<Choice> StrokeChoices(const GameState& state, const StrategyTable& table) {
    const std::optional<Decision> d = CurrentDecision(state);
    return d ? ValuedChoices(*d, table, solver::kStrokeOffsets) : std::vector<Choice>{};
}

solver::HoleOffsets SkinsOffsets(const GameState& state, const SkinsModel& model) {
    const int me = state.CurrentPlayer, hole = state.CurrentHole;
    const int players = state.PlayerCount;
    if (me < 1 || me > kSeats || hole < 1 || hole > kHoles || players < 2) return solver::kStrokeOffsets;
    const int par = state.CoursePar[hole];
    const double stake = hole - std::max<int>(1, state.SkinRunStart) + 1;
    const double lossPerRival = stake / (players - 1);

    // Seats still to play the hole score one of four ways; the others are fixed: posted
    // this hole, or an empty seat's 8.
    std::vector<int> open;
    std::array<int, kSeats + 1> fixed{};
    for (int q = 1; q <= kSeats; ++q) {
        if (q == me) continue;
        if (q > players) fixed[q] = state.HoleScoreNow[q];
        else if (q < me) fixed[q] = state.HoleScoreNow[q];
        else open.push_back(q);
    }

    solver::HoleOffsets offsets{};
    for (int k = 0; k < 4; ++k) {
        const int mine = par - 1 + k;
        double skins = 0;
        const int combos = 1 << (2 * open.size());
        for (int combo = 0; combo < combos; ++combo) {
            std::array<int, kSeats + 1> score = fixed;
            double chance = 1;
            for (std::size_t i = 0; i < open.size(); ++i) {
                const int outcome = (combo >> (2 * i)) & 3;
                score[open[i]] = par - 1 + outcome;
                chance *= model.outcomes[outcome];
            }
            score[me] = mine;
            // The outright lowest seat takes the stake; a tie carries it for everyone.
            int winner = 0;
            for (int p = 1; p <= kSeats && winner == 0; ++p) {
                bool lowest = true;
                for (int q = 1; q <= kSeats; ++q)
                    if (q != p && !(score[p] < score[q])) lowest = false;
                if (lowest) winner = p;
            }
            if (winner == me) skins += chance * stake;
            else if (winner >= 1 && winner <= players) skins -= chance * lossPerRival;
        }
        offsets[k] = static_cast<float>(-skins / model.skinsPerStroke);
    }
    return offsets;
}

std::vector<Choice> SkinsChoices(const GameState& state, const StrategyTable& table,
                                 const SkinsModel& model) {
    const std::optional<Decision> d = CurrentDecision(state);
    return d ? ValuedChoices(*d, table, SkinsOffsets(state, model)) : std::vector<Choice>{};
}

bool SameMove(const Choice& a, const Choice& b, const Decision& d) {
    if (a.IsRoll() != b.IsRoll()) return false;
    if (!a.IsRoll()) return a.claim == b.claim;
    // While "Mixd House" is open the places of the kept dice can tell two keeps apart.
    const bool placed = !(d.claimed & (1u << (kMixedHouse - 1)));
    return KeepId(d.values, d.colours, a.marks, placed) == KeepId(d.values, d.colours, b.marks, placed);
}

Choice ChooseMove(const GameState& state, const StrategyTable& table, Strength strength) {
    const std::optional<Decision> d = CurrentDecision(state);
    if (!d) return Choice{};  // the turn's first roll
    if (strength == Strength::Beginner) return BeginnerMove(*d, DecisionHash(state, *d));
    if (strength == Strength::Casual || !table.Loaded()) return RuleOfThumbMove(*d);

    const bool skins = strength == Strength::Pro && state.SkinsMode == 1 && state.PlayerCount >= 2;
    const std::vector<Choice> choices =
        ValuedChoices(*d, table, skins ? SkinsOffsets(state) : solver::kStrokeOffsets);
    if (choices.empty()) return RuleOfThumbMove(*d);
    if (strength == Strength::Club && DecisionHash(state, *d) % kClubSlip == 0)
        for (const Choice& c : choices)
            if (!SameMove(c, choices.front(), *d))
                return c.value - choices.front().value <= kClubMargin ? c : choices.front();
    return choices.front();
}

}  // namespace teeroll
