// SPDX-License-Identifier: GPL-3.0-or-later
// The move policy: the skins worth of a hole's scores, the skins player's moves, the four
// strengths in order, the beginner's habits, and the steps a computer turn takes through the engine.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/computer_golfer.h"
#include "engine/game.h"
#include "engine/hint.h"
#include "engine/number_text.h"
#include "support/fakes.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

// Misses every category while the chance target is not 16.
constexpr std::array<int, 5> kJunkValues = {1, 2, 3, 4, 6}, kJunkColours = {1, 2, 1, 2, 1};

class PolicyTest : public ::testing::Test {
protected:
    PolicyTest() : game(effects, random) {}

    void Start(int players, bool skins) {
        GameState& s = game.State();
        for (int p = 1; p <= players; ++p) s.PlayerNames[p] = "P" + std::to_string(p);
        s.PlayerCount = static_cast<Int16>(players);
        s.SkinsMode = skins ? 1 : 0;
        for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
        game.StartGame();
    }
    // The current seat's turn, scored as given (birdie 1, par 2, bogey 3, miss 4), played
    // straight through the engine with One's.
    void Post(int rollsUsed) {
        GameState& s = game.State();
        s.RollStage = 4;
        s.MustRoll = 0;
        s.RollsUsed = static_cast<Int16>(rollsUsed);
        for (int d = 1; d <= kDice; ++d) s.Dice.DieValue[d] = s.Dice.DieColour[d] = 1;
        game.ShowCategoryButtons();
        game.ScoreHole(kOnes);
        game.EndTurn();
    }
    void FirstRoll(int target, std::array<int, 5> values, std::array<int, 5> colours) {
        random.PushTarget(target);
        for (int d = 0; d < 5; ++d) random.PushDie(values[d], colours[d]);
        game.RollDice();
    }

    FakeEffects effects;
    ScriptedRandom random;
    Game game;
};

TEST_F(PolicyTest, SkinsOffsetsWeighTheStakeThePostedScoresAndThePlayersToCome) {
    const SkinsModel even{{0.25, 0.25, 0.25, 0.25}, 1.0};
    struct Case {
        const char* what;
        int players, seat;
        std::vector<int> posted;  // rolls used by the seats before, this hole
        int carried;              // holes carried into this one
        solver::HoleOffsets offsets;
    };
    // An offset is minus (skins won - skins lost / (players - 1)), per stroke worth a skin.
    const Case cases[] = {
        {"a birdie posted: a birdie ties, anything else loses", 2, 2, {1}, 0, {0, 1, 1, 1}},
        {"a par posted with two holes carried in", 2, 2, {2}, 2, {-3, 0, 3, 3}},
        {"first to play of two", 2, 1, {}, 0, {-0.75f, -0.25f, 0.25f, 0.75f}},
        // Seat 3 to play: my birdie wins unless seat 3 birdies too (a tie); with a bogey I
        // tie seat 1 at best, and seat 3 wins on its birdie or par.
        {"middle of three after a bogey", 3, 2, {3}, 0, {-0.75f, -0.375f, 0.25f, 0.375f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.players, true);
        for (int h = 0; h < c.carried; ++h)
            for (int p = 1; p <= c.players; ++p) Post(2);  // every hole tied at par
        ASSERT_EQ(game.State().SkinRunStart, 1);
        for (int rolls : c.posted) Post(rolls);
        ASSERT_EQ(game.State().CurrentPlayer, c.seat);
        const solver::HoleOffsets got = SkinsOffsets(game.State(), even);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.offsets[k], 1e-6) << "score " << k;
    }
}

TEST_F(PolicyTest, SkinsProGivesUpAHoleAlreadyLostWhereStrokesRollOn) {
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    Start(2, true);
    Post(1);  // the other player birdied: only a birdie now saves the skin
    FirstRoll(5, kJunkValues, kJunkColours);

    const Choice strokes = StrokeChoices(game.State(), table).front();
    const Choice skins = ChooseMove(game.State(), table, Strength::Pro);
    EXPECT_TRUE(strokes.IsRoll());
    EXPECT_FALSE(skins.IsRoll());
    EXPECT_FALSE(JudgeHand(skins.claim, kJunkValues, kJunkColours, 5));  // a hand thrown away
    EXPECT_TRUE(ChooseMove(game.State(), table, Strength::Club).IsRoll());  // Club plays strokes

    const std::string hint = HintText(game.State(), table);
    EXPECT_EQ(hint.rfind("Best for the skins: Accept and claim \"", 0), 0u) << hint;
    EXPECT_NE(hint.find("(a double bogey)"), std::string::npos) << hint;
    EXPECT_NE(hint.find("Skins at stake on this hole: 1\n"), std::string::npos) << hint;
    EXPECT_NE(hint.find("For strokes alone: roll "), std::string::npos) << hint;
}

TEST_F(PolicyTest, StrengthsScoreInOrderOnAFixedSeed) {
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    const int games = kQuickRuns ? 150 : 600;
    std::map<Strength, double> mean;
    for (Strength strength : kStrengths) {
        double sum = 0;
        for (int g = 0; g < games; ++g) {
            FakeEffects quiet;
            ClockRandom dice(0);
            Game solo(quiet, dice);
            GameState& s = solo.State();
            s.PlayerNames[1] = "Solo";
            s.PlayerCount = 1;
            s.SeatComputer[1] = static_cast<Int16>(strength);
            for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
            solo.StartGame();
            dice = ClockRandom(1000 + g);
            while (ComputerToPlay(s)) PlayComputerTurn(solo, table, strength);
            ASSERT_EQ(quiet.Only(RecordedEvent::EndOfGame).size(), 1u);
            sum += TextNumber(solo.Display().Golfer[1][20].Text) - 72;
        }
        mean[strength] = sum / games;
    }
    std::printf("mean strokes over par, %d games: Pro %+.3f, Club %+.3f, Casual %+.3f, Beginner %+.3f\n", games,
                mean[Strength::Pro], mean[Strength::Club], mean[Strength::Casual], mean[Strength::Beginner]);
    EXPECT_LT(mean[Strength::Pro], mean[Strength::Club]);
    EXPECT_LT(mean[Strength::Club], mean[Strength::Casual]);
    // A beginner should lose to Casual by a clear margin, not by the luck of a few games.
    EXPECT_GT(mean[Strength::Beginner], mean[Strength::Casual] + 2);
}

TEST_F(PolicyTest, AComputerTurnGoesThroughTheClicksEntryPoints) {
    const StrategyTable& table = CommittedTable();
    Start(1, false);
    game.State().SeatComputer[1] = static_cast<Int16>(Strength::Pro);
    ASSERT_TRUE(ComputerToPlay(game.State()));
    // Two 6s kept for Six's after the first roll: dice 3 to 5 marked, thrown, then claimed
    // or thrown again.
    random.PushTarget(5);
    for (auto [v, c] : {std::pair{6, 1}, {6, 2}, {1, 1}, {2, 2}, {4, 1}}) random.PushDie(v, c);
    EXPECT_EQ(PlayComputerStep(game, table, Strength::Pro), ComputerStep::Rolled);
    const Choice planned = ChooseMove(game.State(), table, Strength::Pro);
    ASSERT_TRUE(planned.IsRoll());
    EXPECT_EQ(PlayComputerStep(game, table, Strength::Pro), ComputerStep::Marked);
    for (int d = 1; d <= kDice; ++d)
        EXPECT_EQ(game.State().Dice.RerollMark[d] == 1, (planned.marks >> (d - 1) & 1) == 1) << d;
    for (int d = 0; d < std::popcount(static_cast<unsigned>(planned.marks)); ++d) random.PushDie(6, 1);
    EXPECT_EQ(PlayComputerStep(game, table, Strength::Pro), ComputerStep::Rolled);
    EXPECT_EQ(game.State().RollStage, 3);
    // Five 6s now: accepted and claimed for par.
    EXPECT_EQ(PlayComputerStep(game, table, Strength::Pro), ComputerStep::Accepted);
    EXPECT_EQ(PlayComputerStep(game, table, Strength::Pro), ComputerStep::Claimed);
    EXPECT_EQ(game.Display().Golfer[1][0].Text, " 4");
    EXPECT_EQ(game.State().CurrentHole, 2);
    EXPECT_TRUE(effects.Messages().empty());
}

TEST_F(PolicyTest, TheBeginnerTakesShowyHandsAndMisjudgesLookAlikes) {
    struct Case {
        const char* what;
        std::array<int, 5> values, colours;
        int roll;             // the dice stand on this roll; 3 leaves only claims
        std::uint64_t luck;   // 0 misjudges, 1 sees straight
        int claim;            // 0: a roll is expected
    };
    const Case cases[] = {
        {"nothing made: a throw for the hand it wants", {1, 2, 3, 4, 6}, {1, 2, 1, 2, 1}, 1, 1, 0},
        {"a made hand claimed at once", {2, 3, 4, 5, 6}, {1, 2, 1, 2, 1}, 1, 1, kHighStraight},
        {"the same straight taken for the other one", {2, 3, 4, 5, 6}, {1, 2, 1, 2, 1}, 1, 0, kLowStraight},
        {"out of rolls: the showiest hand made", {5, 5, 2, 2, 2}, {1, 2, 1, 2, 1}, 3, 1, kFullHouse},
        {"a full house taken for a mixed one", {5, 5, 2, 2, 2}, {1, 2, 1, 2, 1}, 3, 0, kMixedHouse},
        {"three of a kind counted as four", {6, 6, 6, 1, 2}, {1, 1, 2, 2, 1}, 3, 0, kFourKind},
        {"no look-alike to mistake five of a kind for", {6, 6, 6, 6, 6}, {1, 1, 2, 2, 1}, 2, 0, kFiveKind},
        {"nothing made: the plainest row given up", {1, 2, 3, 4, 6}, {1, 2, 1, 2, 1}, 3, 1, kFives},
    };
    for (const Case& c : cases) {
        Decision d;
        d.seat = 1;
        d.target = 25;  // no case makes the chance
        d.values = c.values;
        d.colours = c.colours;
        d.roll = c.roll;
        d.accepted = c.roll == 3;
        // Five's is the only number row left open for the last case; elsewhere all are open.
        if (c.claim == kFives) d.claimed = ((1u << 18) - 1) & ~(1u << (kFives - 1)) & ~(1u << (kRoyalFlush - 1));
        const Choice move = BeginnerMove(d, c.luck);
        EXPECT_EQ(move.claim, c.claim) << c.what;
        if (c.claim == 0) {
            EXPECT_NE(move.marks, 0) << c.what;
        }
    }
}

TEST_F(PolicyTest, WithoutATableEveryStrengthPlaysTheRuleOfThumb) {
    Start(1, false);
    FirstRoll(5, {3, 3, 3, 1, 2}, {1, 2, 1, 2, 1});
    const StrategyTable none;
    const Choice thumb = RuleOfThumbMove(*CurrentDecision(game.State()));
    for (Strength strength : kStrengths) {
        if (strength == Strength::Beginner) continue;  // never reads the table
        const Choice c = ChooseMove(game.State(), none, strength);
        EXPECT_EQ(c.marks, thumb.marks);
        EXPECT_EQ(c.claim, thumb.claim);
    }
    EXPECT_TRUE(StrokeChoices(game.State(), none).empty());
}

}  // namespace
}  // namespace teeroll::testing
