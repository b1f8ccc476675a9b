// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of games driven by random clicks in random stages, with the game's invariants
// checked after every event.

#include <gtest/gtest.h>

#include <random>

#include "tests/engine/game_fixture.h"

namespace teeroll::testing {
namespace {

// A fixed-seed Mersenne Twister picks every click and every die draw, so a failing game replays
// the same way on each run. CheckInvariants compares the game state s with the display d after
// each event.
class RandomClicks : public GameFixture {
protected:
    std::mt19937 pick{12345};
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(pick); }

    // MustRoll is 1 exactly when the stage is 1, the stage runs from 1 to 4, and the seat and hole
    // stay within the players and the eighteen holes.
    void CheckInvariants(int players) {
        ASSERT_EQ(s.MustRoll == 1, s.RollStage == 1) << "stage " << s.RollStage;
        ASSERT_GE(s.RollStage, 1);
        ASSERT_LE(s.RollStage, 4);
        ASSERT_GE(s.CurrentPlayer, 1);
        ASSERT_LE(s.CurrentPlayer, players);
        ASSERT_GE(s.CurrentHole, 1);
        ASSERT_LE(s.CurrentHole, 18);
        // Turns already taken: eighteen per seat minus those left. With three players and
        // TurnsLeft 50, played is 4, so seat 1 has taken 2 turns and seats 2 and 3 one each.
        const int played = 18 * players - s.TurnsLeft;
        for (int seat = 1; seat <= players; ++seat) {
            int claimed = 0, filled = 0;
            long front = 0, back = 0;
            // Each turn claims one category, whose HandAvailable entry drops to zero, and fills
            // one scorecard cell, so both counts must equal the seat's turns.
            for (int k = 1; k <= 18; ++k) claimed += s.HandAvailable[seat][k] == 0;
            const ScorecardRow& row = d.Golfer[seat];
            for (int cell = 0; cell < 18; ++cell) {
                filled += !row[static_cast<std::size_t>(cell)].Text.empty();
                (cell < 9 ? front : back) += TextNumber(row[static_cast<std::size_t>(cell)].Text);
            }
            // Seats before the current one in this round have played one turn more.
            const int turns = played / players + (seat <= played % players ? 1 : 0);
            ASSERT_EQ(claimed, turns) << "seat " << seat;
            ASSERT_EQ(filled, turns) << "seat " << seat;
            // Cells 18, 19 and 20 hold the front-nine, back-nine and whole sums, checked only once
            // the seat has played a turn.
            if (turns > 0) {
                ASSERT_EQ(TextNumber(row[18].Text), front);
                ASSERT_EQ(TextNumber(row[19].Text), back);
                ASSERT_EQ(TextNumber(row[20].Text), front + back);
            }
        }
        // From the first roll on, the category buttons shown are exactly the current player's
        // unclaimed categories.
        if (s.RollStage >= 2) {
            for (int k = 1; k <= 18; ++k)
                ASSERT_EQ(d.CategoryVisible[k], s.HandAvailable[s.CurrentPlayer][k] != 0);
        }
    }
};

TEST_F(RandomClicks, InvariantsHoldAfterEveryEvent) {
    for (int g = 0; g < 2000; ++g) {
        const int players = Uniform(1, 4);
        Begin(players, Uniform(0, 1) == 1);
        bool ended = false;
        fx.onEndOfGame = [&] { ended = true; };
        while (!ended) {
            fx.events.clear();
            // Three draws are queued before every event; a roll gets eleven more, enough for a
            // first roll's target plus a value and a colour for each of five dice.
            for (int i = 0; i < 3; ++i) rng.draws.push_back(std::uniform_real_distribution<double>(0, 1)(pick));
            const GameState before = s;
            switch (Uniform(0, 9)) {
            case 0: case 1: case 2: {
                for (int i = 0; i < 11; ++i) rng.draws.push_back(std::uniform_real_distribution<double>(0, 1)(pick));
                game.RollDice();
                break;
            }
            // Die numbers 0 and 6, and categories 0 and 19 below, lie outside the valid ranges, so
            // ignored clicks are exercised too.
            case 3: case 4: game.ToggleRerollMark(Uniform(0, 6)); break;
            case 5: game.AcceptDice(); break;
            case 6: game.ClaimCategory(Uniform(0, 19)); break;
            default: {
                // Mostly a button on show, as a player would click.
                std::vector<int> shown;
                for (int k = 1; k <= 18; ++k)
                    if (d.CategoryVisible[k]) shown.push_back(k);
                if (!shown.empty()) game.ClaimCategory(shown[static_cast<std::size_t>(Uniform(0, static_cast<int>(shown.size()) - 1))]);
                break;
            }
            }
            // Unused draws are dropped so no event consumes draws queued for an earlier one.
            rng.draws.clear();
            const auto messages = fx.Messages();
            // A click that ends in a message must leave the state untouched, except the
            // missed-claim message, which arrives with a scored turn.
            if (!messages.empty() && messages.back().text.find("Double Bogey") == std::string::npos) {
                ASSERT_TRUE(s == before) << "a refused click changed the game: " << messages.back().text;
            }
            if (!ended) CheckInvariants(players);
            // A failed ASSERT inside CheckInvariants returns only from that helper, so the test
            // stops here instead of playing on.
            if (HasFatalFailure()) return;
        }
        ASSERT_EQ(s.TurnsLeft, 0);
    }
}

}  // namespace
}  // namespace teeroll::testing
