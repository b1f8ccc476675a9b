// SPDX-License-Identifier: GPL-3.0-or-later
// Plays computer golfers against the engine, through the same entry points as the window,
// and reports how they score.
//
//   simulate_golfers [--solo N] [--only NAME,...] [--match N] [--pair A,B] [--skins N]
//                    [--seed S] [--threads T] [--table FILE]
//                    [--skins-per-stroke X] [--outcomes B,P,G,D]
//
// --solo N: N solitaire games for each strength (or those --only names); mean strokes over
// par with its standard error. --match N: N two-player stroke games between the strengths
// of --pair (Beginner,Casual unless given), seats taken in turn; how many strokes a game the
// first loses to the second, with its standard error, and the games each wins. --skins N: N two-player skins games, the skins player of "Pro" against a player who
// plays for strokes alone, the seats taken in turn; the skins player's share of the skins
// decided, with its standard error. Game i draws from ClockRandom(seed + i), so a run repeats
// whatever the thread count. All holes are par 4.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/computer_golfer.h"
#include "engine/game.h"
#include "engine/number_text.h"

namespace {

using namespace teeroll;

class SilentEffects : public Effects {
public:
    void ShowMessage(std::string_view, MessageIcon, std::string_view) override {}
    int WaveOutputDevices() override { return 0; }
    void PlayWave(std::string_view) override {}
    void OpenEndOfGame() override { ended = true; }
    void OpenNewGame() override {}
    bool ended = false;
};

struct Table {
    double n = 0, x = 0, xx = 0, y = 0, yy = 0, xy = 0;
    void Add(double a, double b = 0) {
        n += 1, x += a, xx += a * a, y += b, yy += b * b, xy += a * b;
    }
    void Merge(const Table& o) {
        n += o.n, x += o.x, xx += o.xx, y += o.y, yy += o.yy, xy += o.xy;
    }
    double Mean() const { return x / n; }
    double MeanError() const { return std::sqrt(std::max(0.0, (xx - x * x / n) / (n - 1)) / n); }
    // The ratio of the sums of x and y, with its error by the delta method: games are the
    // independent units, not the skins within one.
    double Ratio() const { return x / y; }
    double RatioError() const {
        const double r = Ratio();
        const double spread = (xx - 2 * r * xy + r * r * yy) / (n - 1);
        return std::sqrt(std::max(0.0, spread) / n) / (y / n);
    }
};

// One game on an all-par-4 course, seeded after StartGame, which seeds from the clock.
struct Round {
    SilentEffects effects;
    ClockRandom random{0};
    Game game{effects, random};

    Round(int players, bool skins) {
        GameState& s = game.State();
        for (int p = 1; p <= players; ++p) s.PlayerNames[p] = "Golfer " + std::to_string(p);
        s.PlayerCount = static_cast<Int16>(players);
        s.SkinsMode = skins ? 1 : 0;
        for (int h = 1; h <= kHoles; ++h) {
            s.CoursePar[h] = 4;
            s.CourseYards[h] = 400;
        }
        s.CoursePar[19] = s.CoursePar[20] = 36;
        s.CoursePar[21] = 72;
    }
    void Start(std::uint64_t seed) {
        effects.ended = false;
        game.StartGame();
        random = ClockRandom(seed);
    }
    // Plays every turn, each seat by its own chooser.
    void Play(const std::vector<MoveChooser>& seats) {
        while (!effects.ended) {
            const int seat = game.State().CurrentPlayer;
            if (PlayStep(game, seats[seat - 1]) == ComputerStep::None) break;
        }
    }
    int Offset(int seat) const { return static_cast<int>(TextNumber(game.Display().Golfer[seat][20].Text)) - 72; }
    int Skins(int seat) const {
        int n = 0;
        for (int h = 1; h <= kHoles; ++h) n += game.State().SkinWon[seat][h];
        return n;
    }
};

template <class Body>
Table RunGames(int games, int threads, Body body) {
    std::vector<Table> tables(static_cast<std::size_t>(threads));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int g; (g = next.fetch_add(1)) < games;) body(g, tables[static_cast<std::size_t>(t)]);
        });
    for (std::thread& th : pool) th.join();
    Table all;
    for (const Table& t : tables) all.Merge(t);
    return all;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: simulate_golfers [--solo N] [--only NAME,...] [--match N] [--pair A,B] [--skins N]\n"
                 "                        [--seed S] [--threads T] [--table FILE]\n"
                 "                        [--skins-per-stroke X] [--outcomes B,P,G,D]\n");
    return 2;
}

// The strengths named in a comma-separated list, in its order; empty when a name is unknown.
std::vector<Strength> StrengthList(const std::string& names) {
    std::vector<Strength> list;
    std::size_t from = 0;
    while (from <= names.size()) {
        const std::size_t comma = std::min(names.find(',', from), names.size());
        const std::string name = names.substr(from, comma - from);
        const auto found = std::find_if(kStrengths.begin(), kStrengths.end(),
                                        [&](Strength s) { return StrengthName(s) == name; });
        if (found == kStrengths.end()) return {};
        list.push_back(*found);
        from = comma + 1;
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    int solo = 0, skinsGames = 0, matchGames = 0, threads = 2;
    std::vector<Strength> only(kStrengths.begin(), kStrengths.end());
    std::vector<Strength> pair = {Strength::Beginner, Strength::Casual};
    std::uint64_t seed = 1;
    std::string tableFile = kStrategyFileName;
    SkinsModel model;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (arg == "--solo") solo = std::atoi(value);
        else if (arg == "--skins") skinsGames = std::atoi(value);
        else if (arg == "--match") matchGames = std::atoi(value);
        else if (arg == "--only") only = StrengthList(value);
        else if (arg == "--pair") pair = StrengthList(value);
        else if (arg == "--seed") seed = std::strtoull(value, nullptr, 10);
        else if (arg == "--threads") threads = std::max(1, std::atoi(value));
        else if (arg == "--table") tableFile = value;
        else if (arg == "--skins-per-stroke") model.skinsPerStroke = std::atof(value);
        else if (arg == "--outcomes") {
            if (std::sscanf(value, "%lf,%lf,%lf,%lf", &model.outcomes[0], &model.outcomes[1],
                            &model.outcomes[2], &model.outcomes[3]) != 4)
                return Usage();
        } else return Usage();
    }
    if ((solo <= 0 && skinsGames <= 0 && matchGames <= 0) || only.empty() || pair.size() != 2) return Usage();

    StrategyReadResult read = ReadStrategyTable(tableFile);
    if (!read.table) {
        std::fprintf(stderr, "%s: %s\n", tableFile.c_str(), read.error.c_str());
        return 1;
    }
    const StrategyTable& table = *read.table;

    if (solo > 0) {
        std::printf("Solitaire, %d games each, strokes over par (standard error)\n", solo);
        for (Strength strength : only) {
            std::array<std::atomic<long>, 4> outcomes{};
            const Table t = RunGames(solo, threads, [&](int g, Table& out) {
                Round round(1, false);
                round.Start(seed + static_cast<std::uint64_t>(g));
                round.Play({[&](const GameState& s) { return ChooseMove(s, table, strength); }});
                out.Add(round.Offset(1));
                for (int h = 0; h < kHoles; ++h) {
                    const long score = TextNumber(round.game.Display().Golfer[1][h].Text);
                    if (score >= 3 && score <= 6) ++outcomes[static_cast<std::size_t>(score - 3)];
                }
            });
            const double holes = 18.0 * t.n;
            std::printf("  %-7s %+8.4f +- %.4f   holes: birdie %.3f par %.3f bogey %.3f double %.3f\n",
                        std::string(StrengthName(strength)).c_str(), t.Mean(), t.MeanError(),
                        outcomes[0] / holes, outcomes[1] / holes, outcomes[2] / holes, outcomes[3] / holes);
        }
    }

    if (matchGames > 0) {
        // Per game: the first's strokes less the second's, and whether each won outright.
        std::atomic<long> firstWins{0}, secondWins{0};
        const Table t = RunGames(matchGames, threads, [&](int g, Table& out) {
            Round round(2, false);
            round.Start(seed + static_cast<std::uint64_t>(g));
            const int first = g % 2 == 0 ? 1 : 2, second = 3 - first;
            std::vector<MoveChooser> seats(2);
            seats[static_cast<std::size_t>(first - 1)] = [&](const GameState& s) { return ChooseMove(s, table, pair[0]); };
            seats[static_cast<std::size_t>(second - 1)] = [&](const GameState& s) { return ChooseMove(s, table, pair[1]); };
            round.Play(seats);
            const int lost = round.Offset(first) - round.Offset(second);
            if (lost < 0) ++firstWins;
            if (lost > 0) ++secondWins;
            out.Add(lost);
        });
        std::printf("%s against %s, %d two-player stroke games, seats taken in turn\n",
                    std::string(StrengthName(pair[0])).c_str(), std::string(StrengthName(pair[1])).c_str(),
                    matchGames);
        std::printf("  strokes a game behind %+.4f +- %.4f; games won %.4f against %.4f\n", t.Mean(),
                    t.MeanError(), firstWins / t.n, secondWins / t.n);
    }

    if (skinsGames > 0) {
        const MoveChooser forSkins = [&](const GameState& s) {
            const std::vector<Choice> c = SkinsChoices(s, table, model);
            return c.empty() ? Choice{} : c.front();
        };
        const MoveChooser forStrokes = [&](const GameState& s) {
            const std::vector<Choice> c = StrokeChoices(s, table);
            return c.empty() ? Choice{} : c.front();
        };
        const Table t = RunGames(skinsGames, threads, [&](int g, Table& out) {
            Round round(2, true);
            round.Start(seed + static_cast<std::uint64_t>(g));
            const int mine = g % 2 == 0 ? 1 : 2, theirs = 3 - mine;
            std::vector<MoveChooser> seats(2);
            seats[static_cast<std::size_t>(mine - 1)] = forSkins;
            seats[static_cast<std::size_t>(theirs - 1)] = forStrokes;
            round.Play(seats);
            const int won = round.Skins(mine), lost = round.Skins(theirs);
            out.Add(won, won + lost);
        });
        std::printf("Skins, %d two-player games, seats taken in turn (skins per stroke %.2f)\n",
                    skinsGames, model.skinsPerStroke);
        std::printf("  skins decided per game %.3f; share won by the skins player %.4f +- %.4f\n",
                    t.y / t.n, t.Ratio(), t.RatioError());
    }
    return 0;
}
