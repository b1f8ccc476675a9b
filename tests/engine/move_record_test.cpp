// SPDX-License-Identifier: GPL-3.0-or-later
// The move record: what each accepted click leaves in it, what a refused click does not,
// and the clearing at the start of a game.

#include <gtest/gtest.h>

#include "tests/engine/game_fixture.h"

namespace teeroll::testing {
namespace {

class MoveRecordTest : public GameFixture {
protected:
    const MoveRecord& moves = game.Moves();

    static void ExpectDice(const RollRecord& roll, const Hand& hand) {
        for (int d = 0; d < 5; ++d) {
            EXPECT_EQ(roll.values[d], hand[d][0]) << "die " << d + 1;
            EXPECT_EQ(roll.colours[d], hand[d][1]) << "die " << d + 1;
        }
    }
};

const Hand kPairs{{{2, 1}, {5, 2}, {2, 2}, {6, 1}, {5, 1}}};

TEST_F(MoveRecordTest, KeepsEveryRollTheMarksAcceptTheClaimAndTheScore) {
    Begin(2, false);
    s.HandAvailable[1][kFlush] = 0;  // as if claimed earlier
    FirstRoll(kPairs, 17);
    game.ToggleRerollMark(4);
    game.ToggleRerollMark(1);
    game.ToggleRerollMark(1);  // unmarked again: only die 4 goes
    rng.PushDie(5, 2);
    game.RollDice();
    game.AcceptDice();
    game.ClaimCategory(kTwoPair);

    ASSERT_EQ(moves.Turns().size(), 1u);
    const TurnRecord& t = moves.Turns()[0];
    EXPECT_EQ(t.seat, 1);
    EXPECT_EQ(t.hole, 1);
    EXPECT_EQ(t.par, kPars[0]);
    EXPECT_EQ(t.target, 17);
    EXPECT_EQ(t.claimedBefore, 1u << (kFlush - 1));
    ASSERT_EQ(t.rollCount, 2);
    EXPECT_EQ(t.rolls[0].marks, 31);
    ExpectDice(t.rolls[0], kPairs);
    EXPECT_EQ(t.rolls[1].marks, 1 << 3);
    Hand second = kPairs;
    second[3] = {5, 2};
    ExpectDice(t.rolls[1], second);
    EXPECT_EQ(t.acceptedAfter, 2);
    EXPECT_EQ(t.claim, kTwoPair);
    EXPECT_TRUE(t.made);
    EXPECT_EQ(t.score, kPars[0]);
    EXPECT_TRUE(moves.AnyTurnPlayed());

    // The second seat's turn: three rolls, the last with no die marked, and a missed claim.
    FirstRoll(kMissHand, 9);
    game.ToggleRerollMark(1);
    game.ToggleRerollMark(2);
    rng.PushDie(3, 2);
    rng.PushDie(4, 1);
    game.RollDice();
    game.RollDice();
    game.ClaimCategory(kFiveKind);
    ASSERT_EQ(moves.Turns().size(), 2u);
    const TurnRecord& u = moves.Turns()[1];
    EXPECT_EQ(u.seat, 2);
    EXPECT_EQ(u.hole, 1);
    EXPECT_EQ(u.claimedBefore, 0u);
    ASSERT_EQ(u.rollCount, 3);
    EXPECT_EQ(u.rolls[1].marks, 3);
    EXPECT_EQ(u.rolls[2].marks, 0);
    EXPECT_EQ(u.rolls[2].values[0], 3);
    EXPECT_EQ(u.rolls[2].values[1], 4);
    EXPECT_EQ(u.acceptedAfter, 0);
    EXPECT_FALSE(u.made);
    EXPECT_EQ(u.score, kPars[0] + 2);
}

TEST_F(MoveRecordTest, RefusedClicksLeaveNoTrace) {
    Begin(1, false);
    game.ToggleRerollMark(2);             // before the first roll
    game.AcceptDice();                    // likewise
    game.ClaimCategory(kOnes);            // likewise
    EXPECT_TRUE(moves.Turns().empty());
    EXPECT_FALSE(moves.AnyTurnPlayed());

    FirstRoll(kPairs);
    game.ClaimCategory(kOnePair);         // needs Accept first
    ASSERT_EQ(moves.Turns().size(), 1u);
    const TurnRecord& t = moves.Turns()[0];
    EXPECT_EQ(t.rollCount, 1);
    EXPECT_EQ(t.acceptedAfter, 0);
    EXPECT_FALSE(t.Complete());
    EXPECT_FALSE(moves.AnyTurnPlayed());
}

TEST_F(MoveRecordTest, AfterTheThirdRollFurtherRollsAndAcceptChangeNothing) {
    Begin(1, false);
    FirstRoll(kMissHand);
    game.RollDice();
    game.RollDice();
    game.RollDice();  // no roll left: a message only
    game.AcceptDice();
    game.ClaimCategory(kOnePair);
    ASSERT_EQ(moves.Turns().size(), 1u);
    EXPECT_EQ(moves.Turns()[0].rollCount, 3);
    EXPECT_EQ(moves.Turns()[0].acceptedAfter, 3);
    EXPECT_EQ(moves.Turns()[0].score, kPars[0] + 2);
}

TEST_F(MoveRecordTest, StartGameClearsIt) {
    Begin(1, false);
    PlayTurn(kOnes, -1);
    PlayTurn(kTwos, 0);
    EXPECT_EQ(moves.Turns().size(), 2u);
    game.StartGame();
    EXPECT_TRUE(moves.Turns().empty());
    EXPECT_FALSE(moves.AnyTurnPlayed());
}

}  // namespace
}  // namespace teeroll::testing
