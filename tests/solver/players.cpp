// SPDX-License-Identifier: GPL-3.0-or-later
#include "players.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/game.h"
#include "engine/number_text.h"
#include "engine/solver/policy.h"
#include "engine/solver/strategy.h"
#include "support/fakes.h"

namespace teeroll::testing {
namespace {

// Every hole is a par 4, so 18 holes make 72.
constexpr int kPar = 4;

// One player on a course of par-4 holes.
class SoloGame {
public:
    SoloGame() : game_(effects_, random_) {
        GameState& s = game_.State();
        s.PlayerNames[1] = "Solo";
        s.PlayerCount = 1;
        for (int h = 1; h <= kHoles; ++h) {
            s.CoursePar[h] = kPar;
            s.CourseYards[h] = 400;
        }
        // The entries past the holes get the nine-hole and eighteen-hole pars: 36, 36 and 72.
        s.CoursePar[19] = s.CoursePar[20] = 9 * kPar;
        s.CoursePar[21] = 18 * kPar;
    }
    SoloGame(const SoloGame&) = delete;
    SoloGame& operator=(const SoloGame&) = delete;

    // StartGame seeds from the clock; the seed given here replaces that, so runs repeat.
    void Start(std::uint64_t seed) {
        // Clearing the events lets Over see only this game's EndOfGame when one SoloGame plays
        // game after game.
        effects_.events.clear();
        game_.StartGame();
        random_ = ClockRandom(seed);
    }

    Game& Play() { return game_; }
    const GameState& State() const { return game_.State(); }
    bool Over() const { return !effects_.Only(RecordedEvent::EndOfGame).empty(); }
    // Reads the total in the player's column 20 on the display, less 72; a total of 75 gives +3.
    int Offset() const { return static_cast<int>(TextNumber(game_.Display().Golfer[1][20].Text)) - 18 * kPar; }

    // A category whose availability is 0 counts as claimed and sets bit c - 1.
    solver::ClaimedSet Claimed() const {
        solver::ClaimedSet claimed = 0;
        for (int c = 1; c <= kCategories; ++c)
            if (State().HandAvailable[1][c] == 0) claimed |= 1u << (c - 1);
        return claimed;
    }
    std::array<int, 5> Values() const { return Column(State().Dice.DieValue); }
    std::array<int, 5> Colours() const { return Column(State().Dice.DieColour); }

    // Marks the dice (bit d - 1) and rolls, or accepts if needed and claims.
    void Do(const Choice& choice) {
        if (choice.IsRoll()) {
            for (int d = 1; d <= kDice; ++d)
                if (choice.marks & (1 << (d - 1))) game_.ToggleRerollMark(d);
            game_.RollDice();
            return;
        }
        // RollStage 4 means the dice are already accepted; before that, a claim needs AcceptDice
        // first.
        if (State().RollStage < 4) game_.AcceptDice();
        game_.ClaimCategory(choice.claim);
    }

private:
    static std::array<int, 5> Column(const OneBased<Int16, kDice>& dice) {
        return {dice[1], dice[2], dice[3], dice[4], dice[5]};
    }

    FakeEffects effects_;
    ClockRandom random_{0};
    Game game_;
};

// Keeps the sum and the sum of squares so that each thread's totals can be added together
// afterwards.
struct Tally {
    double sum = 0, squares = 0;
    int games = 0;
    void Add(int offset) {
        sum += offset;
        // The square is taken in double precision.
        squares += double{1} * offset * offset;
        ++games;
    }
};

RunSummary Summarise(const std::vector<Tally>& tallies) {
    Tally all;
    for (const Tally& t : tallies) {
        all.sum += t.sum;
        all.squares += t.squares;
        all.games += t.games;
    }
    RunSummary r;
    r.games = all.games;
    if (all.games == 0) return r;
    r.mean = all.sum / all.games;
    // Sample variance (Σx² − Σx·mean) / (n − 1). For offsets 1 and 3: sum 4, squares 10, mean 2,
    // variance (10 − 8) / 1 = 2, standard error √(2 / 2) = 1. max clamps a small negative from
    // rounding; a single game gives 0.
    const double variance = all.games > 1 ? (all.squares - all.sum * r.mean) / (all.games - 1) : 0;
    r.standardError = std::sqrt(std::max(0.0, variance) / all.games);
    return r;
}

// Runs blocks of games on the threads; each block plays games [first, first + count).
RunSummary RunBlocks(int games, int blockSize, int threads,
                     const std::function<void(int first, int count, Tally&)>& block) {
    threads = std::max(1, threads);
    std::vector<Tally> tallies(threads);
    std::vector<std::thread> pool;
    // Blocks round up: 100 games in blocks of 16 make 7 blocks, and the last holds 4 games.
    const int blocks = (games + blockSize - 1) / blockSize;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int b = t; b < blocks; b += threads)
                block(b * blockSize, std::min(blockSize, games - b * blockSize), tallies[t]);
        });
    for (std::thread& th : pool) th.join();
    return Summarise(tallies);
}

}  // namespace

RunSummary PlayOptimal(const StrategyTable& table, int games, std::uint64_t seed, int threads,
                       const GameOver& onGameOver) {
    // Sixteen games go turn by turn together, so that one solve serves all their turns.
    return RunBlocks(games, solver::kLanes, threads, [&](int first, int count, Tally& tally) {
        std::vector<std::unique_ptr<SoloGame>> solo;
        for (int g = 0; g < count; ++g) {
            solo.push_back(std::make_unique<SoloGame>());
            // Game first + g is seeded with seed + first + g, whichever thread plays it.
            solo.back()->Start(seed + static_cast<std::uint64_t>(first + g));
        }
        for (int turn = 0; turn < kHoles; ++turn) {
            std::vector<solver::TurnJob> jobs;
            for (auto& s : solo) {
                // Every game in the block rolls before the single SolveMany call, so each job
                // carries that turn's claimed set and chance target.
                s->Play().RollDice();
                jobs.push_back({s->Claimed(), s->State().ChanceRoll});
            }
            const std::vector<TurnPlan> plans = TurnPlan::SolveMany(table, jobs);
            if (plans.size() != solo.size()) return;  // no table: no games counted
            for (int g = 0; g < count; ++g) {
                SoloGame& s = *solo[g];
                while (true) {
                    const int roll = s.State().RollsUsed;
                    // Choices for the current dice and roll count come best first; the game keeps
                    // taking the top one until it is a claim, which ends the turn.
                    const Choice best = plans[g].Choices(s.Values(), s.Colours(), roll).front();
                    s.Do(best);
                    if (!best.IsRoll()) break;
                }
            }
        }
        for (auto& s : solo)
            if (s->Over()) {
                tally.Add(s->Offset());
                if (onGameOver) onGameOver(s->Play());
            }
    });
}

namespace {

// The computer golfers' rule of thumb, on the solitaire player's dice.
Choice GreedyChoice(const SoloGame& s) {
    Decision d;
    d.seat = 1;
    d.claimed = s.Claimed();
    d.target = s.State().ChanceRoll;
    d.values = s.Values();
    d.colours = s.Colours();
    d.roll = s.State().RollsUsed;
    // RollStage 4 is read as the dice having been accepted.
    d.accepted = s.State().RollStage == 4;
    return RuleOfThumbMove(d);
}

}  // namespace

RunSummary PlayGreedy(int games, std::uint64_t seed, int threads, const GameOver& onGameOver) {
    return RunBlocks(games, 64, threads, [&](int first, int count, Tally& tally) {
        // One SoloGame is reused for the whole block, and Start resets it with each game's own
        // seed.
        SoloGame s;
        for (int g = 0; g < count; ++g) {
            s.Start(seed + static_cast<std::uint64_t>(first + g));
            for (int turn = 0; turn < kHoles; ++turn) {
                s.Play().RollDice();
                while (true) {
                    const Choice choice = GreedyChoice(s);
                    s.Do(choice);
                    if (!choice.IsRoll()) break;
                }
            }
            if (s.Over()) {
                tally.Add(s.Offset());
                if (onGameOver) onGameOver(s.Play());
            }
        }
    });
}

}  // namespace teeroll::testing
