// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the solver, the Hint and the game review: a whole solve, one batch of turns, reading
// the table, the per-decision values behind one hint, and the review of a whole game.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/computer_golfer.h"
#include "engine/game.h"
#include "engine/game_review.h"
#include "engine/hint.h"
#include "engine/review_text.h"
#include "engine/solver/solver.h"
#include "engine/solver/strategy.h"
#include "engine/solver/strategy_table.h"
#include "tests/support/random_play.h"

namespace {

using namespace teeroll;

const StrategyTable& Table() {
    static const StrategyTable table = [] {
        StrategyReadResult read = ReadStrategyTable(TEEROLL_STRATEGY_TABLE);
        if (!read.table) {
            std::fprintf(stderr, "%s\n", read.error.c_str());
            std::exit(1);
        }
        return std::move(*read.table);
    }();
    return table;
}

void BM_SolveWholeTable(benchmark::State& state) {
    solver::SolveOptions options;
    options.threads = static_cast<int>(state.range(0));
    options.rule = Table().Rule();
    for (auto _ : state) benchmark::DoNotOptimize(solver::SolveValues(options));
}
BENCHMARK(BM_SolveWholeTable)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);

// "Mixd House" claimed (Arg 0) or open (Arg 1): while it is open the table's rule may need
// the dice in their places.
solver::ClaimedSet WithMixedHouse(solver::ClaimedSet claimed, std::int64_t open) {
    const solver::ClaimedSet bit = 1u << (kMixedHouse - 1);
    return open ? claimed & ~bit : claimed | bit;
}

// Sixteen turns of mid-game sets, chance open, one per lane.
void BM_TurnBatchOf16(benchmark::State& state) {
    std::vector<solver::TurnJob> jobs;
    for (int t = 5; t < 21; ++t) jobs.push_back({WithMixedHouse(0x0F0F0u, state.range(0)), t});
    solver::TurnBatch batch(Table().Rule());
    std::array<float, 16> out{};
    for (auto _ : state) {
        batch.Solve(jobs, Table().Values().data(), out.data());
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_TurnBatchOf16)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReadStrategyTable(benchmark::State& state) {
    for (auto _ : state) {
        StrategyReadResult read = ReadStrategyTable(TEEROLL_STRATEGY_TABLE);
        if (!read.table) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadStrategyTable)->Unit(benchmark::kMillisecond);

// One decision: solve the turn for the set and target, then value every choice.
void BM_EvaluateChoices(benchmark::State& state) {
    const int roll = static_cast<int>(state.range(0));
    const solver::ClaimedSet claimed = WithMixedHouse(0x01234u, state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(EvaluateChoices(Table(), claimed, 17, {6, 2, 6, 3, 1}, {1, 2, 2, 1, 2}, roll));
}
BENCHMARK(BM_EvaluateChoices)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The whole Hint: a game after its first roll, three categories already claimed, "Mixd
// House" among them unless the first argument is 1. The second is 1 for the first hint of a
// turn: two games with different targets take turns, so that every hint solves its turn; 0
// asks about the same turn again, which reuses the solve.
void BM_HintText(benchmark::State& state) {
    SilentEffects effects;
    ClockRandom random(7);
    std::vector<std::unique_ptr<Game>> games;
    for (int g = 0; g < 2; ++g) {
        games.push_back(std::make_unique<Game>(effects, random));
        GameState& s = games.back()->State();
        s.PlayerNames[1] = "Ann";
        s.PlayerCount = 1;
        for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
        // A new game draws from the clock: the second game starts again until its target
        // differs from the first's.
        do {
            games.back()->StartGame();
            s.HandAvailable[1][kOnes] = s.HandAvailable[1][kFlush] = 0;
            s.HandAvailable[1][state.range(0) ? kFullHouse : kMixedHouse] = 0;
            games.back()->RollDice();
        } while (g == 1 && s.ChanceRoll == games.front()->State().ChanceRoll);
    }
    const std::size_t count = state.range(1) ? 2 : 1;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(HintText(games[i++ % count]->State(), Table()));
}
BENCHMARK(BM_HintText)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The review of a finished four-player game, played on random moves: every turn solved, every
// decision valued, and the text of each player's tab.
void BM_ReviewFourPlayerGame(benchmark::State& state) {
    SilentEffects effects;
    ClockRandom random(5), policy(11);
    Game game(effects, random);
    GameState& s = game.State();
    for (int p = 1; p <= 4; ++p) s.PlayerNames[p] = std::string(1, static_cast<char>('A' + p - 1));
    s.PlayerCount = 4;
    for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = static_cast<Int16>(3 + h % 3);
    game.StartGame();
    while (!effects.over) PlayRandomTurn(game, policy);
    std::size_t characters = 0;
    for (auto _ : state) {
        const GameReview review = ReviewGame(game.Moves(), game.State(), Table());
        for (const PlayerReview& p : review.players)
            characters = ReviewSummary(p).size() + ReviewTurns(p).size();
        benchmark::DoNotOptimize(characters);
    }
    state.counters["turns"] = static_cast<double>(game.Moves().Turns().size());
}
BENCHMARK(BM_ReviewFourPlayerGame)->Unit(benchmark::kMillisecond);

// One computer golfer's first decision of a turn, table already read: seat 2 of a
// two-player game after seat 1 has posted its score, dice after the first roll. Two games
// (holes 5 and 6) take turns, so that every decision solves its turn afresh; later
// decisions of a turn reuse the solve. Arg: Strength (1 Beginner, 2 Casual, 3 Club, 4 Pro), then 1 for
// a skins game.
void BM_ComputerDecision(benchmark::State& state) {
    SilentEffects effects;
    ClockRandom random(11);
    std::vector<std::unique_ptr<Game>> games;
    for (int hole : {5, 6}) {
        games.push_back(std::make_unique<Game>(effects, random));
        Game& game = *games.back();
        GameState& s = game.State();
        s.PlayerNames[1] = "Ann";
        s.PlayerNames[2] = "CPU Pro";
        s.PlayerCount = 2;
        s.SkinsMode = static_cast<Int16>(state.range(1));
        for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
        game.StartGame();
        while (s.CurrentHole < hole || s.CurrentPlayer != 2) PlayComputerTurn(game, Table(), Strength::Pro);
        game.RollDice();
    }
    const Strength strength = static_cast<Strength>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(ChooseMove(games[i++ % 2]->State(), Table(), strength));
}
BENCHMARK(BM_ComputerDecision)
    ->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({4, 0})->Args({4, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
