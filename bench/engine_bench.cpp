// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the rules: judging hands, and whole four-player games through the entry points.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/game.h"
#include "tests/support/random_play.h"

namespace {

using namespace teeroll;

void BM_JudgeEveryCategoryOverAllOrderedDice(benchmark::State& state) {
    std::vector<std::array<int, 10>> rolls;
    for (int code = 0; code < 248832; ++code) {
        std::array<int, 10> r{};
        int rest = code;
        for (int i = 0; i < 5; ++i) {
            r[i] = rest % 6 + 1;
            r[5 + i] = (rest / 6) % 2 + 1;
            rest /= 12;
        }
        rolls.push_back(r);
    }
    // Summed across all judgements and passed to DoNotOptimize, so the calls cannot be dropped as
    // unused.
    long made = 0;
    for (auto _ : state) {
        for (const auto& r : rolls) {
            const std::array<int, 5> v{r[0], r[1], r[2], r[3], r[4]}, c{r[5], r[6], r[7], r[8], r[9]};
            // Categories run from 1 to kCategories inclusive.
            for (HandCategory k = 1; k <= kCategories; ++k) made += JudgeHand(k, v, c, 17);
        }
        benchmark::DoNotOptimize(made);
    }
    // One item is one judgement: one code judged in one category.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rolls.size()) * kCategories);
}
BENCHMARK(BM_JudgeEveryCategoryOverAllOrderedDice)->Unit(benchmark::kMillisecond);

void BM_FourPlayerGameRandomPolicy(benchmark::State& state) {
    SilentEffects effects;
    effects.devices = 1;  // the sound requests taken as in a game with sound
    ClockRandom random(42);
    ClockRandom policy(7);
    Game game(effects, random);
    game.StartUp();
    GameState& s = game.State();
    const char* names[] = {"Ann", "Bob", "Cy", "Di"};
    for (int p = 1; p <= 4; ++p) s.PlayerNames[p] = names[p - 1];
    s.PlayerCount = 4;
    s.SkinsMode = 1;
    // Par cycles 4, 5, 3 from hole 1, and yards run from 170 to 510.
    for (int h = 1; h <= 18; ++h) {
        s.CoursePar[h] = static_cast<Int16>(3 + h % 3);
        s.CourseYards[h] = static_cast<Int16>(150 + 20 * h);
    }
    game.ShowCourse();
    long turns = 0;
    for (auto _ : state) {
        // Reset for each game, since the finished game set it; otherwise the loop below would end
        // at once.
        effects.over = false;
        game.StartGame();
        while (!effects.over) {
            PlayRandomTurn(game, policy);
            ++turns;
        }
        benchmark::DoNotOptimize(game.Display().Golfer[4][20].Text.data());
    }
    // Turns are summed over every iteration, so this gives the average per game.
    state.counters["turns/game"] = benchmark::Counter(static_cast<double>(turns) / state.iterations());
}
BENCHMARK(BM_FourPlayerGameRandomPolicy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
