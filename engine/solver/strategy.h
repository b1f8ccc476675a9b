// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The value of every choice open to a player whose dice stand after a roll, when the rest
// of the game is played as well as it can be: the per-decision side of the solver.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/hands.h"
#include "engine/solver/solver_turn.h"
#include "engine/solver/strategy_table.h"

namespace teeroll {

struct Choice {
    int marks = 0;           // a roll: the dice to throw again, bit d - 1 for die d
    HandCategory claim = 0;  // a claim of this category (after Accept or the third roll)
    float value = 0;         // expected strokes over par from here to the end of the game

    bool IsRoll() const { return claim == 0; }
};

// One turn solved for a claimed-set and a chance target: what every keep is worth.
class TurnPlan {
public:
    TurnPlan(const StrategyTable& table, solver::ClaimedSet claimed, int target);
    // With the job's own hole offsets: values then count in the job's units.
    TurnPlan(const StrategyTable& table, const solver::TurnJob& job);
    // Up to kLanes plans in one solve, for simulations.
    static std::vector<TurnPlan> SolveMany(const StrategyTable& table,
                                           std::span<const solver::TurnJob> jobs);

    // Every choice for five dice (values 1-6 and colours 1-2 in die order) that stand after
    // roll 1, 2 or 3, best first: the 32 ways to mark dice (none after the third roll) and
    // a claim of each open category. Claims are judged on the dice as they lie, so a five
    // of a kind that makes "Mixd House" by its order counts here whatever the table's rule;
    // with the rules' own (ByOrder) the rolls are valued by the places of the dice too.
    // Empty for dice or a roll out of range.
    std::vector<Choice> Choices(const std::array<int, 5>& values,
                                const std::array<int, 5>& colours, int roll) const;

    // Expected strokes over par from before the first roll, given the target.
    float Value() const { return value_; }

private:
    TurnPlan() = default;

    solver::ClaimedSet claimed_ = 0;
    int target_ = 0;
    solver::HoleOffsets offsets_ = solver::kStrokeOffsets;
    float value_ = 0;
    std::array<float, 18> claimValue_{};  // V after claiming category c + 1
    // The keep values of the solve, shared by the plans solved with this one; this plan's
    // lane in them.
    std::shared_ptr<const solver::KeepTables> keeps_;
    int lane_ = 0;
};

// The id of the dice kept when the marked ones (bit d - 1) are thrown, in PlacedSpace when
// placed, else in DiceSpace.
int KeepId(const std::array<int, 5>& values, const std::array<int, 5>& colours, int marks,
           bool placed);

// The same for one decision: solves the turn, then values the choices.
std::vector<Choice> EvaluateChoices(const StrategyTable& table, solver::ClaimedSet claimed,
                                    int target, const std::array<int, 5>& values,
                                    const std::array<int, 5>& colours, int roll);

}  // namespace teeroll
