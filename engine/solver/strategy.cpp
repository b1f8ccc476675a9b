#include "engine/solver/strategy.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <tuple>

namespace teeroll {

using solver::ClaimedSet;
using solver::DiceSpace;
using solver::kLanes;
using solver::TurnJob;

std::vector<TurnPlan> TurnPlan::SolveMany(const StrategyTable& table,
                                          std::span<const TurnJob> jobs) {
    std::vector<TurnPlan> plans;
    if (jobs.empty() || jobs.size() > kLanes || !table.Loaded()) return plans;
    for (const TurnJob& job : jobs)
        if (job.claimed >= solver::kAllCategories) return plans;

    // A turn's buffers take a megabyte: fresh ones at every hint would cost more in page
    // faults than the solve itself.
    thread_local std::array<std::unique_ptr<solver::TurnBatch>, 2> batches;
    thread_local solver::KeepTables keeps;
    auto& batch = batches[table.Rule() == solver::FiveKindRule::Never ? 0 : 1];
    if (!batch) batch = std::make_unique<solver::TurnBatch>(table.Rule());
    std::array<float, kLanes> out{};
    batch->Solve(jobs, table.Values().data(), out.data(), &keeps);

    const std::size_t ids = keeps.before2.size() / kLanes;
    for (std::size_t lane = 0; lane < jobs.size(); ++lane) {
        TurnPlan plan;
        plan.claimed_ = jobs[lane].claimed;
        plan.target_ = jobs[lane].target;
        plan.offsets_ = jobs[lane].offsets;
        plan.value_ = out[lane];
        for (int c = 0; c < 18; ++c) {
            const ClaimedSet bit = 1u << c;
            plan.claimValue_[c] = plan.claimed_ & bit ? 0 : table.Value(plan.claimed_ | bit);
        }
        plan.before2_.resize(ids);
        plan.before3_.resize(ids);
        for (std::size_t id = 0; id < ids; ++id) {
            plan.before2_[id] = keeps.before2[id * kLanes + lane];
            plan.before3_[id] = keeps.before3[id * kLanes + lane];
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

TurnPlan::TurnPlan(const StrategyTable& table, ClaimedSet claimed, int target)
    : TurnPlan(table, TurnJob{claimed, target}) {}

TurnPlan::TurnPlan(const StrategyTable& table, const TurnJob& job) {
    std::vector<TurnPlan> one = SolveMany(table, std::span(&job, 1));
    if (!one.empty()) *this = std::move(one.front());
}

std::vector<Choice> TurnPlan::Choices(const std::array<int, 5>& values,
                                      const std::array<int, 5>& colours, int roll) const {
    std::vector<Choice> choices;
    if (roll < 1 || roll > 3 || before2_.empty()) return choices;
    for (int d = 0; d < 5; ++d)
        if (values[d] < 1 || values[d] > 6 || colours[d] < 1 || colours[d] > 2) return choices;

    for (HandCategory c = 1; c <= 18; ++c) {
        if (claimed_ & (1u << (c - 1))) continue;
        const float offset = offsets_[JudgeHand(c, values, colours, target_) ? roll - 1 : 3];
        choices.push_back({0, c, offset + claimValue_[c - 1]});
    }
    if (roll < 3) {
        const DiceSpace& ds = DiceSpace::Get();
        const std::vector<float>& next = roll == 1 ? before2_ : before3_;
        for (int marks = 0; marks < 32; ++marks) {
            solver::Multiset kept{};
            for (int d = 0; d < 5; ++d)
                if (!(marks & (1 << d))) ++kept[solver::FaceOf(values[d], colours[d])];
            choices.push_back({marks, 0, next[ds.Id(kept)]});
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
    return TurnPlan(table, claimed, target).Choices(values, colours, roll);
}

}  // namespace teeroll
