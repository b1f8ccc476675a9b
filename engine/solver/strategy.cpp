// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/strategy.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <tuple>

#include "engine/solver/solver_placed.h"

namespace teeroll {

using solver::ClaimedSet;
using solver::DiceSpace;
using solver::kLanes;
using solver::TurnJob;

// Kept dice are the unmarked ones. In places, a marked die's place stays 0 to be thrown, so marks
// 0b00101 keeps dice 2, 4 and 5 where they lie. As a multiset, only the count of each face is
// kept. Marks 0 keeps all five, which is a roll's id.
int KeepId(const std::array<int, 5>& values, const std::array<int, 5>& colours, int marks,
           bool placed) {
    if (placed) {
        solver::Places kept{};
        for (int d = 0; d < 5; ++d)
            if (!(marks & (1 << d))) kept[d] = solver::PlaceOf(values[d], colours[d]);
        return solver::PlacedSpace::Get().Id(kept);
    }
    solver::Multiset kept{};
    for (int d = 0; d < 5; ++d)
        if (!(marks & (1 << d))) ++kept[solver::FaceOf(values[d], colours[d])];
    return DiceSpace::Get().Id(kept);
}

std::vector<TurnPlan> TurnPlan::SolveMany(const StrategyTable& table,
                                          std::span<const TurnJob> jobs) {
    std::vector<TurnPlan> plans;
    // An empty result stands for a failed solve: no jobs, more than kLanes, no table loaded, or a
    // claimed set at or past kAllCategories.
    if (jobs.empty() || jobs.size() > kLanes || !table.Loaded()) return plans;
    for (const TurnJob& job : jobs)
        if (job.claimed >= solver::kAllCategories) return plans;

    // A turn's buffers and keep values take megabytes: fresh ones at every hint would cost
    // more in page faults than the solve itself. The plans share the keep values; once no
    // plan holds them they serve the next solve.
    thread_local std::array<std::unique_ptr<solver::TurnBatch>, 3> batches;
    thread_local std::shared_ptr<solver::KeepTables> keeps;
    // One batch per rule is kept, indexed by the rule's number, since a batch's buffers are sized
    // for its rule's tables.
    auto& batch = batches[static_cast<std::size_t>(table.Rule())];
    if (!batch) batch = std::make_unique<solver::TurnBatch>(table.Rule());
    // A use count above one means an earlier plan still reads these keep values, so a new set is
    // made rather than overwriting them.
    if (!keeps || keeps.use_count() > 1) keeps = std::make_shared<solver::KeepTables>();
    std::array<float, kLanes> out{};
    batch->Solve(jobs, table.Values().data(), out.data(), keeps.get());

    for (std::size_t lane = 0; lane < jobs.size(); ++lane) {
        TurnPlan plan;
        plan.claimed_ = jobs[lane].claimed;
        plan.target_ = jobs[lane].target;
        plan.offsets_ = jobs[lane].offsets;
        plan.value_ = out[lane];
        // A claimed category gets 0 here; Choices skips claimed categories, so that value is never
        // read.
        for (int c = 0; c < 18; ++c) {
            const ClaimedSet bit = 1u << c;
            plan.claimValue_[c] = plan.claimed_ & bit ? 0 : table.Value(plan.claimed_ | bit);
        }
        plan.keeps_ = keeps;
        plan.lane_ = static_cast<int>(lane);
        plans.push_back(std::move(plan));
    }
    return plans;
}

TurnPlan::TurnPlan(const StrategyTable& table, ClaimedSet claimed, int target)
    : TurnPlan(table, TurnJob{claimed, target}) {}

TurnPlan::TurnPlan(const StrategyTable& table, const TurnJob& job) {
    std::vector<TurnPlan> one = SolveMany(table, std::span(&job, 1));
    // When the solve fails this plan stays default-built: keeps_ is null, so Choices returns
    // nothing and Value() is 0.
    if (!one.empty()) *this = std::move(one.front());
}

std::vector<Choice> TurnPlan::Choices(const std::array<int, 5>& values,
                                      const std::array<int, 5>& colours, int roll) const {
    std::vector<Choice> choices;
    if (roll < 1 || roll > 3 || !keeps_) return choices;
    for (int d = 0; d < 5; ++d)
        if (values[d] < 1 || values[d] > 6 || colours[d] < 1 || colours[d] > 2) return choices;

    for (HandCategory c = 1; c <= 18; ++c) {
        if (claimed_ & (1u << (c - 1))) continue;
        // A made hand takes the offset of the roll it stands on (roll 1 birdie, 2 par, 3 bogey),
        // and a missed one takes index 3. With stroke offsets, a hand made on roll 2 is worth 0
        // plus V after the claim.
        const float offset = offsets_[JudgeHand(c, values, colours, target_) ? roll - 1 : 3];
        choices.push_back({0, c, offset + claimValue_[c - 1]});
    }
    if (roll < 3) {
        // A keep after roll 1 is thrown for roll 2, so it is valued in before2; after roll 2, in
        // before3.
        const auto& next = roll == 1 ? keeps_->before2 : keeps_->before3;
        for (int marks = 0; marks < 32; ++marks) {
            const auto id = static_cast<std::size_t>(KeepId(values, colours, marks, keeps_->placed));
            choices.push_back({marks, 0, next[id * kLanes + static_cast<std::size_t>(lane_)]});
        }
    }
    // Ties go to a claim, then to the roll that marks fewer and earlier dice.
    auto key = [](const Choice& c) {
        return std::make_tuple(c.value, c.IsRoll(), std::popcount(static_cast<unsigned>(c.marks)),
                               c.marks, c.claim);
    };
    std::sort(choices.begin(), choices.end(),
              [&](const Choice& a, const Choice& b) { return key(a) < key(b); });
    return choices;
}

std::vector<Choice> EvaluateChoices(const StrategyTable& table, ClaimedSet claimed, int target,
                                    const std::array<int, 5>& values,
                                    const std::array<int, 5>& colours, int roll) {
    // Each call solves the whole turn again; for several decisions in one turn, one TurnPlan can
    // answer them all.
    return TurnPlan(table, claimed, target).Choices(values, colours, roll);
}

}  // namespace teeroll
