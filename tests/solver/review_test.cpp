// SPDX-License-Identifier: GPL-3.0-or-later
// The game review: losses worked out by hand for scripted decisions, none for perfect play,
// and the known gap between greedy and perfect play over simulated games.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/game_review.h"
#include "engine/review_text.h"
#include "players.h"
#include "test_tables.h"
#include "tests/engine/game_fixture.h"

namespace teeroll::testing {
namespace {

const Hand kThreeSixes{{{6, 1}, {6, 2}, {6, 1}, {5, 2}, {1, 1}}};
const Hand kRoyal{{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}};

struct Decision {
    int roll;
    double lost;
};

class ReviewOfScript;

struct ScriptCase {
    const char* name;
    std::vector<HandCategory> lastOpen;  // the categories left for the scripted turns
    std::function<void(ReviewOfScript&)> play;
    std::vector<std::vector<Decision>> expected;  // per scripted turn
    const char* line;                             // a line the review shows
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// The scripts play the fixture's game.
class ReviewOfScript : public GameFixture, public ::testing::WithParamInterface<ScriptCase> {
public:
    using GameFixture::FirstRoll;
    using GameFixture::game;
};

TEST_P(ReviewOfScript, LosesWhatWasWorkedOutByHand) {
    const ScriptCase& c = GetParam();
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    Begin(1, false);
    // The other categories go first, each missed at the first roll.
    int fillers = 0;
    for (HandCategory k = 1; k <= kCategories; ++k)
        if (std::find(c.lastOpen.begin(), c.lastOpen.end(), k) == c.lastOpen.end()) {
            PlayTurn(k, 2);
            ++fillers;
        }
    c.play(*this);
    ASSERT_FALSE(fx.Only(RecordedEvent::EndOfGame).empty());

    const GameReview review = ReviewGame(game.Moves(), s, table);
    ASSERT_EQ(review.players.size(), 1u);
    const PlayerReview& p = review.players[0];
    EXPECT_EQ(p.name, "Ann");
    EXPECT_EQ(p.holesPlayed, 18);
    EXPECT_FLOAT_EQ(p.expectedAtStart, table.Value(0));
    EXPECT_EQ(p.expectedLeft, 0);
    ASSERT_EQ(p.turns.size(), 18u);
    int scored = 0;
    double lost = 0;
    for (std::size_t i = 0; i < p.turns.size(); ++i) {
        const ReviewedTurn& t = p.turns[i];
        if (i > 0) {
            EXPECT_GE(p.turns[i - 1].lost, t.lost) << "costliest first";
        }
        scored += t.turn.score - t.turn.par;
        lost += t.lost;
        double decisions = 0;
        for (const ReviewedDecision& d : t.decisions) {
            EXPECT_GE(d.lost, 0);
            EXPECT_NEAR(d.lost, d.made.value - d.best.value, 1e-6);
            decisions += d.lost;
        }
        EXPECT_NEAR(t.lost, decisions, 1e-9);
    }
    EXPECT_EQ(p.scoredOverPar, scored);
    EXPECT_NEAR(p.lost, lost, 1e-9);

    for (std::size_t k = 0; k < c.expected.size(); ++k) {
        const int hole = fillers + 1 + static_cast<int>(k);
        const auto turn = std::find_if(p.turns.begin(), p.turns.end(),
                                       [&](const ReviewedTurn& t) { return t.turn.hole == hole; });
        ASSERT_NE(turn, p.turns.end());
        ASSERT_EQ(turn->decisions.size(), c.expected[k].size()) << "hole " << hole;
        for (std::size_t i = 0; i < c.expected[k].size(); ++i) {
            EXPECT_EQ(turn->decisions[i].roll, c.expected[k][i].roll);
            EXPECT_NEAR(turn->decisions[i].lost, c.expected[k][i].lost, 1e-4)
                << "hole " << hole << ", roll " << c.expected[k][i].roll;
        }
    }
    const std::string text = ReviewTurns(p);
    if (std::getenv("TEEROLL_SHOW_REVIEW")) std::printf("%s%s", ReviewSummary(p).c_str(), text.c_str());
    EXPECT_NE(text.find(c.line), std::string::npos) << text;
}

// With the dice making one of the last two categories at the first roll, its birdie is the
// best move (nothing scores lower), and claiming the other one instead costs the three strokes
// between a birdie and a double bogey plus V({made one}) - V({other one}), nothing for two
// categories that differ only by the face they count. On the last turn a made hand's birdie
// is likewise the best; rolling on with no die marked gives the same dice for par, a stroke more.
const ScriptCase kScripts[] = {
    {"ClaimThatThrowsAwayAMadeHand", {kFives, kSixes},
     [](ReviewOfScript& f) {
         f.FirstRoll(kThreeSixes);
         f.game.AcceptDice();
         f.game.ClaimCategory(kFives);
         f.FirstRoll(kThreeSixes);
         f.game.AcceptDice();
         f.game.ClaimCategory(kSixes);
     },
     {{{1, 3.0}}, {{1, 0.0}}},
     "    Accepted and claimed \"Five's\" (a double bogey). Best: accept and claim \"Six's\", "
     "which would have saved 3.00 strokes.\n"},
    {"RerollOfAMadeRoyalFlush", {kRoyalFlush},
     [](ReviewOfScript& f) {
         f.FirstRoll(kRoyal);
         f.game.RollDice();  // no die marked: the dice stand again, for par
         f.game.AcceptDice();
         f.game.ClaimCategory(kRoyalFlush);
     },
     {{{1, 1.0}, {2, 0.0}}},
     "    Rolled again with no die marked. Best: accept and claim \"Royal Flush\", which would "
     "have saved 1.00 stroke.\n"},
    {"ThirdRollLeavesOneClaim", {kRoyalFlush},
     [](ReviewOfScript& f) {
         f.FirstRoll(kRoyal);
         f.game.RollDice();
         f.game.RollDice();
         f.game.ClaimCategory(kRoyalFlush);
     },
     {{{1, 1.0}, {2, 1.0}, {3, 0.0}}},
     "  Roll 3: 1 teal, 2 teal, 3 teal, 4 teal, 5 teal.\n    Claimed \"Royal Flush\". Best.\n"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, ReviewOfScript, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Review, TwoCategoriesThatDifferOnlyByTheirFaceAreWorthTheSame) {
    // The first scripted case leans on this.
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    EXPECT_NEAR(table.Value(AllBut({kFives})), table.Value(AllBut({kSixes})), 1e-5);
}

TEST(Review, PerfectPlayLosesNothing) {
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    std::mutex mutex;
    double worst = 0;
    int reviewed = 0;
    const int games = kQuickRuns ? 16 : 160;
    PlayOptimal(table, games, 77, 2, [&](const Game& game) {
        const GameReview review = ReviewGame(game.Moves(), game.State(), table);
        std::lock_guard lock(mutex);
        ++reviewed;
        ASSERT_EQ(review.players.size(), 1u);
        EXPECT_EQ(review.players[0].holesPlayed, 18);
        worst = std::max(worst, review.players[0].lost);
    });
    std::printf("%d perfect games reviewed, largest loss in a game %.3g strokes\n", reviewed, worst);
    EXPECT_EQ(reviewed, games);
    EXPECT_EQ(worst, 0);
}

TEST(Review, GreedyPlayLosesTheKnownGap) {
    // A greedy player averaged +8.073 +- 0.012 over 100,000 games; perfect play expects V(no
    // category claimed). Each game's loss is what its decisions cost in expectation, so the
    // mean loss estimates that gap with a far smaller spread than the scores do.
    constexpr double kGreedyMean = 8.073, kGreedyError = 0.012;
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    std::mutex mutex;
    double sum = 0, squares = 0, scored = 0;
    int n = 0;
    const int games = kQuickRuns ? 100 : 1000;
    PlayGreedy(games, 2024, 2, [&](const Game& game) {
        const GameReview review = ReviewGame(game.Moves(), game.State(), table);
        const PlayerReview& p = review.players.at(0);
        std::lock_guard lock(mutex);
        sum += p.lost;
        squares += p.lost * p.lost;
        scored += p.scoredOverPar;
        ++n;
    });
    ASSERT_EQ(n, games);
    const double mean = sum / n;
    const double error = std::sqrt((squares - sum * mean) / (n - 1) / n);
    const double gap = kGreedyMean - table.Value(0);
    const double spread = std::hypot(error, kGreedyError);
    std::printf("%d greedy games: mean loss %.4f +- %.4f, their mean score %+.3f; known gap "
                "%.4f +- %.4f; difference %.2f standard errors\n",
                n, mean, error, scored / n, gap, kGreedyError, (mean - gap) / spread);
    EXPECT_LT(std::fabs(mean - gap), (kQuickRuns ? 3 : 2) * spread);
}

}  // namespace
}  // namespace teeroll::testing
