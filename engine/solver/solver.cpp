// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <thread>

#include "engine/hands.h"

namespace teeroll::solver {
namespace {

constexpr ClaimedSet kChanceBit = 1u << (kChance - 1);
constexpr ClaimedSet kMixedHouseBit = 1u << (kMixedHouse - 1);

// Turning every die's value v into 7 - v maps each category's hand onto a category's hand:
// faces k and 7 - k, the two straights, and every other category onto itself; a total t
// becomes 35 - t, and the targets 5 to 30 stay equally likely. So V(S) = V(Mirror(S)).
ClaimedSet Mirror(ClaimedSet s) {
    constexpr std::array<std::pair<int, int>, 4> kPairs = {
        {{kOnes, kSixes}, {kTwos, kFives}, {kThrees, kFours}, {kLowStraight, kHighStraight}}};
    for (const auto& [a, b] : kPairs) {
        const ClaimedSet bitA = 1u << (a - 1), bitB = 1u << (b - 1);
        if (!(s & bitA) != !(s & bitB)) s ^= bitA | bitB;
    }
    return s;
}

}  // namespace

std::vector<float> SolveValues(const SolveOptions& options) {
    std::vector<float> values(kStates, std::nanf(""));
    values[kAllCategories] = 0;
    const int threads = std::max(1, options.threads);

    std::vector<std::vector<ClaimedSet>> layers(19);
    for (ClaimedSet s = 0; s < kStates; ++s) layers[std::popcount(s)].push_back(s);

    for (int claimed = 17; claimed >= std::max(0, options.fewestClaimed); --claimed) {
        // A set whose chance is open is a turn per target: its value is their average. Of
        // a set and its mirror only one is solved; a set that is its own mirror needs only
        // the targets up to 17, whose mirrors 18 to 30 give the same turns.
        std::vector<TurnJob> jobs;
        for (ClaimedSet s : layers[claimed]) {
            const ClaimedSet mirror = options.mirror ? Mirror(s) : s;
            if (mirror < s) continue;
            if (s & kChanceBit) {
                jobs.push_back({s, 0});
            } else {
                const int last = mirror == s && options.mirror ? 17 : 30;
                for (int t = 5; t <= last; ++t) jobs.push_back({s, t});
            }
        }
        // The turns without "Mixd House" open batch together: they need no places. A set's
        // targets stay side by side.
        std::stable_partition(jobs.begin(), jobs.end(),
                              [](const TurnJob& j) { return j.claimed & kMixedHouseBit; });
        std::vector<float> out(jobs.size());
        const std::size_t batches = (jobs.size() + kLanes - 1) / kLanes;
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            TurnBatch batch(options.rule);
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

        for (std::size_t j = 0; j < jobs.size();) {
            const ClaimedSet s = jobs[j].claimed;
            std::size_t n = 1;
            while (j + n < jobs.size() && jobs[j + n].claimed == s) ++n;
            double sum = 0;
            for (std::size_t k = 0; k < n; ++k) sum += out[j + k];
            values[s] = static_cast<float>(sum / static_cast<double>(n));
            if (options.mirror) values[Mirror(s)] = values[s];
            j += n;
        }
    }
    return values;
}

}  // namespace teeroll::solver
