// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint text on real game states: dice set up by a scripted random source.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/game.h"
#include "engine/hint.h"
#include "engine/solver/strategy.h"
#include "support/fakes.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

// getline splits on newlines, so a trailing "\n" adds no empty last line: "a\nb\n" gives two
// lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Always prints a sign and two decimals, as the hint does: 2 gives "+2.00" and -0.5 gives "-0.50".
std::string Signed(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%+.2f", v);
    return b;
}

class HintTest : public ::testing::Test {
protected:
    // effects and random are declared before game, so both are built before game's constructor is
    // given them.
    HintTest() : game(effects, random) {}

    // An empty list leaves the availability StartGame set. A non-empty list, applied after
    // StartGame, closes every category and reopens only the listed ones.
    void Start(std::initializer_list<int> open = {}) {
        GameState& s = game.State();
        s.PlayerNames[1] = "Ann";
        s.PlayerCount = 1;
        for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
        game.StartGame();
        if (open.size() > 0) {
            s.HandAvailable[1].Fill(0);
            for (int c : open) s.HandAvailable[1][c] = 1;
        }
    }
    // The target and then the five dice, in die order, are queued before RollDice draws them.
    void FirstRoll(int target, std::array<int, 5> values, std::array<int, 5> colours) {
        random.PushTarget(target);
        for (int d = 0; d < 5; ++d) random.PushDie(values[d], colours[d]);
        game.RollDice();
    }
    std::vector<std::string> Hint(const StrategyTable& table = CommittedTable()) {
        return Lines(HintText(game.State(), table));
    }

    FakeEffects effects;
    ScriptedRandom random;
    Game game;
};

TEST_F(HintTest, NeedsAGameAndThenARoll) {
    EXPECT_EQ(HintText(game.State(), CommittedTable()), "To begin choose SETUP from GAME Menu.\n");
    Start();
    EXPECT_EQ(HintText(game.State(), CommittedTable()), "The hint needs a roll first: click ROLL DICE.\n");
    // Even with an empty table, the missing roll is reported before the missing table.
    EXPECT_EQ(HintText(game.State(), StrategyTable()), "The hint needs a roll first: click ROLL DICE.\n");
    FirstRoll(17, {1, 2, 3, 4, 6}, {1, 1, 2, 2, 1});
    // A default StrategyTable counts as missing once a roll is there.
    EXPECT_EQ(HintText(game.State(), StrategyTable()),
              "No hint: the strategy table teeroll-strategy.bin is missing or damaged.\n");
}

TEST_F(HintTest, ARoyalFlushOnTheFirstRollIsClaimedAtOnce) {
    Start();
    // 1 to 5, all in colour 2, is a royal flush on the first roll.
    FirstRoll(17, {3, 1, 5, 2, 4}, {2, 2, 2, 2, 2});
    const std::vector<std::string> lines = Hint();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Best: Accept and claim \"Royal Flush\".");
    // A claim on the first roll is one stroke under par, plus the table's value of the game left
    // with only Royal Flush claimed.
    const float expected = -1 + CommittedTable().Value(1u << (kRoyalFlush - 1));
    EXPECT_EQ(lines[1], "Expected strokes over par for the rest of the game: " + Signed(expected));
    EXPECT_EQ(lines[2].rfind("Second best: ", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(" strokes more."), std::string::npos) << lines[2];
}

struct RollCase {
    std::initializer_list<int> open;
    int target;
    std::array<int, 5> values, colours;
    const char* best;
};

TEST_F(HintTest, NamesTheDiceToRollAgainByNumber) {
    // The open category decides which dice are kept. Single dice, several dice and all five are
    // named differently, and the last case makes the chance with 6+5+3+2+1 = 17.
    const RollCase cases[] = {
        {{kFiveKind}, 17, {6, 1, 6, 2, 3}, {1, 2, 2, 1, 1}, "Best: Roll dice 2, 4 and 5 again."},
        {{kFiveKind}, 17, {6, 6, 1, 6, 6}, {1, 2, 2, 1, 1}, "Best: Roll die 3 again."},
        {{kLowStraight}, 17, {1, 1, 2, 3, 4}, {1, 1, 2, 1, 2}, "Best: Roll die 1 again."},
        {{kRoyalFlush}, 17, {6, 6, 6, 6, 6}, {1, 2, 1, 2, 1}, "Best: Roll all five dice again."},
        {{kChance}, 17, {6, 5, 3, 2, 1}, {1, 2, 1, 2, 1}, "Best: Accept and claim \"Roll  17\"."},
    };
    for (const RollCase& c : cases) {
        // Each case starts a fresh game, so no claim or mark from an earlier case carries over.
        Start(c.open);
        FirstRoll(c.target, c.values, c.colours);
        const std::vector<std::string> lines = Hint();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.best);
        // The other die of the same face and colour would keep the same dice: not a
        // second choice.
        EXPECT_NE(lines[2].rfind("Second best: roll die 2 again", 0), 0u) << lines[2];
    }
}

// Four 6s round a 5, with only One's, Two's and "Mixd House" open. Dice 1 and 2 grey and
// dice 4 and 5 teal: a 6 of either colour thrown for die 3 makes "Mixd House", so die 3 alone
// is thrown until it shows a 6, and after two misses the cheapest category is given up.
// With the same dice in another order no thrown die 3 can make it.
TEST_F(HintTest, ThePlacesOfTheDiceDecideAFiveOfAKindInMixedHouse) {
    const std::initializer_list<int> open = {kOnes, kTwos, kMixedHouse};
    Start(open);
    FirstRoll(17, {6, 6, 5, 6, 6}, {1, 1, 2, 2, 2});
    EXPECT_EQ(Hint()[0], "Best: Roll die 3 again.");

    const StrategyTable& table = CommittedTable();
    const solver::ClaimedSet claimed = AllBut(open);
    // The table's value of the rest of the game once category c is claimed as well.
    auto after = [&](int c) { return double{table.Value(claimed | 1u << (c - 1))}; };
    const double mixed = after(kMixedHouse);
    // After two misses the claim given up is the cheapest of the three open categories, and "Mixd
    // House" is among them.
    const double giveUp = std::min({after(kOnes), after(kTwos), mixed});
    // Throwing die 3 makes "Mixd House" on the second roll at par with chance 1/6. Otherwise it
    // may on the third, one stroke over, with chance 1/6. Otherwise it costs a double bogey, 2
    // strokes, plus the value after the cheapest claim.
    const double byHand = mixed / 6 + 5.0 / 6 * ((1 + mixed) / 6 + 5.0 / 6 * (2 + giveUp));
    const std::vector<Choice> choices = EvaluateChoices(table, claimed, 17, {6, 6, 5, 6, 6}, {1, 1, 2, 2, 2}, 1);
    ASSERT_FALSE(choices.empty());
    // marks holds die d at bit d - 1, so 1 << 2 is die 3 alone.
    EXPECT_EQ(choices.front().marks, 1 << 2);
    EXPECT_NEAR(choices.front().value, byHand, 1e-5);

    Start(open);
    FirstRoll(17, {6, 6, 5, 6, 6}, {1, 2, 2, 1, 2});
    EXPECT_NE(Hint()[0], "Best: Roll die 3 again.");
}

TEST_F(HintTest, AfterAcceptOnlyClaimsAreOffered) {
    Start({kSixes});
    // No 6 is showing, so the only open claim, Six's, can only be missed.
    FirstRoll(17, {1, 2, 3, 4, 5}, {1, 1, 1, 2, 2});
    game.AcceptDice();
    EXPECT_EQ(Hint(), (std::vector<std::string>{
                          "Best: Claim \"Six's\" (a double bogey).",
                          "Expected strokes over par for the rest of the game: +2.00",
                          "There is no other choice.",
                      }));
}

TEST_F(HintTest, AfterTheThirdRollTheCheaperClaimComesFirst) {
    Start({kFlush, kThreeKind});
    // Each later roll queues one die, a 2 in colour 2, and marks only die 5, which leaves 2 2 5 1
    // 2 after the third roll.
    FirstRoll(17, {2, 2, 5, 1, 6}, {1, 2, 1, 1, 2});
    for (int roll = 2; roll <= 3; ++roll) {
        random.PushDie(2, 2);
        game.ToggleRerollMark(5);
        game.RollDice();
    }
    // 2 2 5 1 2: three of a kind on the third roll, a bogey; the flush is missed.
    const float bogey = 1 + CommittedTable().Value(solver::kAllCategories & ~(1u << (kFlush - 1)));
    const float miss = 2 + CommittedTable().Value(solver::kAllCategories & ~(1u << (kThreeKind - 1)));
    // The second-best line gives the difference without its sign, so the order must be bogey
    // first.
    ASSERT_LT(bogey, miss);
    EXPECT_EQ(Hint(), (std::vector<std::string>{
                          "Best: Claim \"3/Kind\".",
                          "Expected strokes over par for the rest of the game: " + Signed(bogey),
                          "Second best: claim \"Flush\" (a double bogey), " +
                              std::string(Signed(miss - bogey)).substr(1) + " strokes more.",
                      }));
}

TEST_F(HintTest, MovesOfEqualValueAreEquallyGood) {
    // One's and Six's mirror each other, so missing either leaves games of the same value.
    Start({kOnes, kSixes});
    // The dice show no 1 and no 6, so either claim is a double bogey.
    FirstRoll(17, {2, 3, 4, 5, 2}, {1, 1, 1, 2, 2});
    game.AcceptDice();
    const std::vector<std::string> lines = Hint();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("Equally good: claim \"", 0), 0u) << lines[2];
    EXPECT_NE(lines[0].find("(a double bogey)"), std::string::npos) << lines[0];
}

TEST_F(HintTest, FollowsTheCategoriesOfThePlayerWhoseTurnItIs) {
    GameState& s = game.State();
    s.PlayerNames[1] = "Ann";
    s.PlayerNames[2] = "Bob";
    s.PlayerCount = 2;
    for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
    game.StartGame();
    // Bob has only Six's open, so the same dice that win Royal Flush for Ann are worthless to him.
    s.HandAvailable[2].Fill(0);
    s.HandAvailable[2][kSixes] = 1;

    FirstRoll(17, {3, 1, 5, 2, 4}, {1, 1, 1, 1, 1});
    EXPECT_EQ(Hint()[0], "Best: Accept and claim \"Royal Flush\".");
    game.AcceptDice();
    game.ClaimCategory(kRoyalFlush);

    ASSERT_EQ(s.CurrentPlayer, 2);
    FirstRoll(17, {3, 1, 5, 2, 4}, {1, 1, 1, 1, 1});
    EXPECT_EQ(Hint()[0], "Best: Roll all five dice again.");
}

TEST_F(HintTest, ChangesNothingInTheGame) {
    Start();
    FirstRoll(9, {2, 2, 5, 1, 6}, {1, 2, 1, 1, 2});
    // A reroll mark is set before the snapshot, so the comparison also covers the dice marks.
    game.ToggleRerollMark(3);
    const GameState state = game.State();
    const MainDisplay display = game.Display();
    const std::size_t events = effects.events.size();
    Hint();
    EXPECT_EQ(game.State(), state);
    EXPECT_EQ(game.Display(), display);
    EXPECT_EQ(effects.events.size(), events);
}

}  // namespace
}  // namespace teeroll::testing
