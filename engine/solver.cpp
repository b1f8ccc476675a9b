/*
 * Computes a value for every set of claimed categories, working backward from the full set one
 * claim at a time, because a turn's value reads the values of the sets with one more claim. Each
 * layer's sets become turn jobs that worker threads pull in batches of kLanes and pass to
 * TurnBatch::Solve. A set's results are then averaged into its entry.
 */
#include "engine/solver.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <thread>

#include "engine/hands.h"

namespace teeroll::solver {
namespace {

constexpr int kTargets = 26;  // chance targets 5 to 30
constexpr ClaimedSet kChanceBit = 1u << (kChance - 1);

}  // namespace

std::vector<float> SolveValues(const SolveOptions& options) {
    // Sets below fewestClaimed keep NaN; the full set is worth 0, as no turn remains.
    std::vector<float> values(kStates, std::nanf(""));
    values[kAllCategories] = 0;
    const int threads = std::max(1, options.threads);

    std::vector<std::vector<ClaimedSet>> layers(19);
    for (ClaimedSet s = 0; s < kStates; ++s) layers[std::popcount(s)].push_back(s);

    for (int claimed = 17; claimed >= std::max(0, options.fewestClaimed); --claimed) {
        // A set whose chance is open is a turn per target: its value is their average.
        std::vector<TurnJob> jobs;
        for (ClaimedSet s : layers[claimed]) {
            if (s & kChanceBit) {
                jobs.push_back({s, 0});
            } else {
                for (int t = 5; t < 5 + kTargets; ++t) jobs.push_back({s, t});
            }
        }
        std::vector<float> out(jobs.size());
        const std::size_t batches = (jobs.size() + kLanes - 1) / kLanes;
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            TurnBatch batch(options.rule);
            // The shared counter gives each batch to exactly one thread, which writes only its own
            // slice of out.
            for (std::size_t i; (i = next.fetch_add(1)) < batches;) {
                const std::size_t start = i * kLanes;
                const std::size_t n = std::min<std::size_t>(kLanes, jobs.size() - start);
                batch.Solve(std::span(jobs).subspan(start, n), values.data(), out.data() + start);
            }
        };
        std::vector<std::thread> pool;
        for (int k = 1; k < threads; ++k) pool.emplace_back(work);
        work();
        for (std::thread& th : pool) th.join();

        // A set's jobs lie together in push order, one when chance is claimed and 26 otherwise,
        // and are averaged in double.
        for (std::size_t j = 0; j < jobs.size();) {
            const ClaimedSet s = jobs[j].claimed;
            const std::size_t n = s & kChanceBit ? 1 : kTargets;
            double sum = 0;
            for (std::size_t k = 0; k < n; ++k) sum += out[j + k];
            values[s] = static_cast<float>(sum / static_cast<double>(n));
            j += n;
        }
    }
    return values;
}

}  // namespace teeroll::solver
