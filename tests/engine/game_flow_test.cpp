// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games with scripted dice: hole advance, end of game, scorecard texts and colours,
// sums, and skins with carried runs.

#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/game_fixture.h"

namespace teeroll::testing {
namespace {

using Offsets = std::function<int(int seat, int hole)>;  // -1, 0, +1 or +2 over par

// Who wins each hole's skin, worked out from the offsets alone: the strict lowest score among
// the seats in play and the empty seats' 8; tied holes carry to the next outright win.
std::array<std::array<bool, 19>, 5> ReferenceSkins(int players, const std::array<int, 18>& pars,
                                                   const Offsets& offset) {
    // won[seat][hole] is indexed from 1 on both axes; row 0 and column 0 stay false.
    std::array<std::array<bool, 19>, 5> won{};
    // runStart is the first hole nobody has won yet, where the current carried run begins.
    int runStart = 1;
    for (int hole = 1; hole <= 18; ++hole) {
        std::array<int, 5> score{};
        for (int seat = 1; seat <= 4; ++seat)
            score[seat] = seat <= players ? pars[hole - 1] + offset(seat, hole) : 8;
        // At most one seat can be strictly below all three others, so each hole is awarded at most
        // once.
        for (int seat = 1; seat <= players; ++seat) {
            bool lowest = true;
            for (int other = 1; other <= 4; ++other)
                if (other != seat && score[seat] >= score[other]) lowest = false;
            if (!lowest) continue;
            // A win takes every carried hole with it: if holes 2 and 3 tie and seat 2 wins hole 4
            // outright, runStart is 2 and holes 2 to 4 all become seat 2's.
            for (int h = runStart; h <= hole; ++h) won[seat][h] = true;
            runStart = hole + 1;
        }
    }
    // A run still tied after hole 18 is left unmarked for everyone.
    return won;
}

struct GameCase {
    const char* name;
    int players;
    bool skins;
    Offsets offset;
    std::array<int, 18> pars = kPars;
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

class WholeGame : public GameFixture, public ::testing::WithParamInterface<GameCase> {};

TEST_P(WholeGame, PlaysEighteenHolesForEverySeat) {
    const GameCase& c = GetParam();
    Begin(c.players, c.skins, c.pars);
    int turn = 0;
    for (int hole = 1; hole <= 18; ++hole) {
        for (int seat = 1; seat <= c.players; ++seat) {
            // The order of play is checked before each turn: every seat in turn on a hole, then
            // the next hole.
            ASSERT_EQ(s.CurrentHole, hole);
            ASSERT_EQ(s.CurrentPlayer, seat);
            EXPECT_EQ(d.HoleNum, NumberText(hole));
            // SetCourse gives hole h a length of 100 + 10h yards, so hole 3 should show 130.
            EXPECT_EQ(d.Distance, NumberText(100 + 10 * hole));
            EXPECT_TRUE(fx.Only(RecordedEvent::EndOfGame).empty()) << "ended early";
            // Seat s claims category (hole + seat) so that seats claim in different orders.
            const HandCategory category = (hole + seat - 2) % 18 + 1;
            // Across 18 holes a seat meets 18 consecutive values modulo 18, so it claims every
            // category once and each is still open on its turn; seat 2 on hole 18 takes (18 + 2 -
            // 2) % 18 + 1 = 1.
            ASSERT_TRUE(d.CategoryVisible[category]);
            const int offset = c.offset(seat, hole);
            PlayTurn(category, offset);
            ++turn;
            const ScorecardCell& cell = d.Golfer[seat][static_cast<std::size_t>(hole - 1)];
            EXPECT_EQ(cell.Text, NumberText(c.pars[hole - 1] + offset)) << "seat " << seat << " hole " << hole;
            EXPECT_EQ(s.HoleScoreNow[seat], c.pars[hole - 1] + offset);
            EXPECT_EQ(s.HandAvailable[seat][category], 0);
        }
    }
    // After the last turn the game ends once, and the position settles on hole 18 with seat 1 up,
    // ready for a first roll.
    EXPECT_EQ(fx.Only(RecordedEvent::EndOfGame).size(), 1u);
    EXPECT_EQ(turn, 18 * c.players);
    EXPECT_EQ(s.TurnsLeft, 0);
    EXPECT_EQ(s.CurrentHole, 18);
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(s.RollStage, 1);
    EXPECT_EQ(s.MustRoll, 1);
    EXPECT_EQ(d.HoleNum, " 18");
    EXPECT_EQ(d.RollNum, "Roll's Left = 3");
    EXPECT_EQ(d.Picture2, BallPicture::Plain);
    EXPECT_EQ(d.Note, "");
    for (int k = 1; k <= 18; ++k) EXPECT_FALSE(d.CategoryVisible[k]) << k;

    const auto skins = ReferenceSkins(c.players, c.pars, c.offset);
    for (int seat = 1; seat <= 4; ++seat) {
        const ScorecardRow& row = d.Golfer[seat];
        if (seat > c.players) {
            for (const ScorecardCell& cell : row) EXPECT_EQ(cell, ScorecardCell{});
            continue;
        }
        int front = 0, back = 0;
        for (int hole = 1; hole <= 18; ++hole) {
            (hole <= 9 ? front : back) += c.pars[hole - 1] + c.offset(seat, hole);
            // Skins are marked only with at least two players; with one player the reference would
            // still award every hole against the empty seats' 8, so OnePlayerSkinsNeverMarks
            // expects none.
            const bool won = c.skins && c.players >= 2 && skins[seat][hole];
            const ScorecardCell& cell = row[static_cast<std::size_t>(hole - 1)];
            EXPECT_EQ(cell.Fore, won ? kWhite : kBlack) << "seat " << seat << " hole " << hole;
            EXPECT_EQ(cell.Back, won ? kRed : kLightGrey) << "seat " << seat << " hole " << hole;
            EXPECT_EQ(s.SkinWon[seat][hole], won ? 1 : 0) << "seat " << seat << " hole " << hole;
        }
        // Cells 18, 19 and 20 of a row hold the front nine, the back nine and the total.
        EXPECT_EQ(row[18].Text, NumberText(front));
        EXPECT_EQ(row[19].Text, NumberText(back));
        EXPECT_EQ(row[20].Text, NumberText(front + back));
    }
}

// All four seats tie every hole, so every run carries and no skin is ever won.
int AllPar(int, int) { return 0; }
// Every result in turn, shifted by seat, so that holes are won, tied and carried.
int Mixed(int seat, int hole) { return (hole * 7 + seat * 3) % 4 - 1; }
// Seat 1 ties seat 2 for the lowest on every even hole and wins every odd one.
int TieEven(int seat, int hole) { return hole % 2 == 0 ? (seat <= 2 ? -1 : 1) : (seat == 1 ? -1 : 2); }
// Two seats tie everything from hole 10 on, so the last run is never won.
int TieBack(int seat, int hole) { return hole >= 10 ? 0 : (seat == 2 ? -1 : 1); }
// Carried holes 12 to 17 fall to seat 2's outright win on hole 18.
int WinLast(int seat, int hole) { return hole < 12 ? (seat == 1 ? -1 : 0) : hole < 18 ? 0 : (seat == 2 ? -1 : 1); }

INSTANTIATE_TEST_SUITE_P(
    Games, WholeGame,
    ::testing::Values(GameCase{"OnePlayerStroke", 1, false, Mixed},
                      GameCase{"OnePlayerSkinsNeverMarks", 1, true, Mixed},
                      GameCase{"TwoPlayersStroke", 2, false, Mixed},
                      GameCase{"TwoPlayersSkins", 2, true, Mixed},
                      GameCase{"TwoPlayersLastRunTied", 2, true, TieBack},
                      GameCase{"TwoPlayersLastHoleWinsTheRun", 2, true, WinLast},
                      GameCase{"ThreePlayersSkins", 3, true, Mixed},
                      GameCase{"ThreePlayersTieEven", 3, true, TieEven},
                      GameCase{"FourPlayersStroke", 4, false, Mixed},
                      GameCase{"FourPlayersSkins", 4, true, Mixed},
                      GameCase{"FourPlayersAllPar", 4, true, AllPar},
                      // Scores of 8 and more on par-6 and par-7 holes meet the empty seats' 8.
                      GameCase{"TwoPlayersHighPars", 2, true, Mixed,
                               {6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7, 6, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, SkinsCarriedRunGoesToTheNextOutrightWinner) {
    Begin(2, true);
    const int offsets[4][2] = {{-1, 0}, {0, 0}, {1, 1}, {1, -1}};  // holes 1-4, seats 1-2
    for (int hole = 1; hole <= 4; ++hole)
        for (int seat = 1; seat <= 2; ++seat) PlayTurn(hole + seat - 1, offsets[hole - 1][seat - 1]);
    // Hole 1 goes to seat 1, 3 against 4; holes 2 and 3 tie at 4 apiece and carry; on hole 4 seat
    // 2's 4 beats 6 and takes holes 2 to 4, so the next run starts at hole 5.
    EXPECT_EQ(s.SkinWon[1][1], 1);
    for (int hole = 2; hole <= 4; ++hole) {
        EXPECT_EQ(s.SkinWon[2][hole], 1) << hole;
        EXPECT_EQ(d.Golfer[2][static_cast<std::size_t>(hole - 1)].Back, kRed) << hole;
        EXPECT_EQ(d.Golfer[1][static_cast<std::size_t>(hole - 1)].Back, kLightGrey) << hole;
    }
    EXPECT_EQ(s.SkinRunStart, 5);
}

TEST_F(GameFixture, TwoPlayersAdvanceAfterTheSecondSeatAndEvaluateFirst) {
    Begin(2, true);
    PlayTurn(kOnes, -1);
    EXPECT_EQ(s.CurrentHole, 1);
    // A hole's skin is decided only when every seat has played it, so after seat 1's birdie
    // nothing is marked yet.
    EXPECT_EQ(s.SkinWon[1][1], 0);
    PlayTurn(kOnes, 0);
    EXPECT_EQ(s.CurrentHole, 2);
    EXPECT_EQ(d.HoleNum, " 2");
    // Seat 1's 3 beats seat 2's 4 on the par-4 first hole.
    EXPECT_EQ(s.SkinWon[1][1], 1);
    EXPECT_EQ(s.SkinRunStart, 2);
}

TEST_F(GameFixture, FirstHoleSumsAndTurnDisplays) {
    Begin(2, false);
    PlayTurn(kFullHouse, -1);  // birdie on a par 4
    const ScorecardRow& row = d.Golfer[1];
    // Hole 1 is a par 4, so the birdie is 3; that is also the front total and the overall total,
    // while the back nine still reads 0.
    EXPECT_EQ(row[0].Text, " 3");
    EXPECT_EQ(row[18].Text, " 3");
    EXPECT_EQ(row[19].Text, " 0");
    EXPECT_EQ(row[20].Text, " 3");
    // The next seat sees its own categories and a cleared roll display.
    EXPECT_EQ(d.Hacker, "Bob");
    EXPECT_TRUE(d.CategoryVisible[kFullHouse]);
    for (int die = 1; die <= 5; ++die) EXPECT_EQ(d.DiePictures[die], kBlankPicture);
    EXPECT_EQ(d.DieTotal, "");
    EXPECT_EQ(d.Label3, "");
    EXPECT_EQ(d.Note, "");
    EXPECT_EQ(d.Command14Caption, "Roll  20") << "keeps the last target until the next roll";
}

TEST_F(GameFixture, SeatWithoutANameStillPlays) {
    Begin(2, false);
    // Seat 2 loses its name and seat 3, outside the player count of 2, gets one; the restart shows
    // that name on seat 3's panel but gives seat 3 no turn.
    s.PlayerNames[2] = "";
    s.PlayerNames[3] = "Cy";
    game.StartGame();
    EXPECT_EQ(d.PlayerPanels[3], "Cy");
    PlayTurn(kOnes, 0);
    EXPECT_EQ(s.CurrentPlayer, 2);
    EXPECT_EQ(d.Hacker, "");
    PlayTurn(kOnes, 0);
    EXPECT_EQ(s.CurrentPlayer, 1);
    // After nameless seat 2 plays, play returns to seat 1 on hole 2, so seat 3 is skipped.
    EXPECT_EQ(s.CurrentHole, 2);
}

TEST_F(GameFixture, NewGameMidTurnResetsTheCardButKeepsTheDice) {
    Begin(2, true);
    // Five turns alternate seats: categories t / 2 + 1 run 1, 1, 2, 2, 3 and offsets t % 3 - 1 run
    // -1, 0, 1, -1, 0, leaving seat 2 to play on hole 3.
    for (int t = 0; t < 5; ++t) PlayTurn(t / 2 + 1, t % 3 - 1);
    FirstRoll(kMissHand);
    game.ToggleRerollMark(2);
    game.AcceptDice();
    const auto dice = d.DiePictures;
    // A games-won tally set here must survive the restart.
    s.GamesWon[1] = 3;
    game.StartGame();
    EXPECT_EQ(s.CurrentHole, 1);
    EXPECT_EQ(s.CurrentPlayer, 1);
    EXPECT_EQ(s.MustRoll, 1);
    EXPECT_EQ(s.GamesWon[1], 3);
    EXPECT_EQ(d.HoleNum, " 1");
    EXPECT_EQ(d.Distance, " 110");
    EXPECT_EQ(d.Command14Caption, "Roll ???");
    // The dice of the interrupted turn stay on screen though the card is cleared.
    EXPECT_TRUE(d.DiePictures == dice);
    EXPECT_EQ(d.Note, "Choose a Poker hand");
    for (int seat = 1; seat <= 4; ++seat)
        for (const ScorecardCell& cell : d.Golfer[seat]) EXPECT_EQ(cell, ScorecardCell{});
    for (int k = 1; k <= 18; ++k) EXPECT_TRUE(d.CategoryVisible[k]);
    // The restart asks for a fresh roll, so accepting now only brings up the roll-first message.
    game.AcceptDice();
    ASSERT_EQ(fx.Messages().size(), 1u);
    EXPECT_EQ(fx.Messages()[0].text, "You must ROLL THE DICE first!");
}

TEST(StartUpState, SetsTheProgramDefaultsAndOpensNewGame) {
    FakeEffects fx;
    ScriptedRandom rng;
    Game game(fx, rng);
    game.StartUp();
    const GameState& s = game.State();
    EXPECT_EQ(s.RollStage, 0);
    EXPECT_EQ(s.MustRoll, 1);
    EXPECT_EQ(s.SoundOn, -1);
    EXPECT_EQ(s.HelpFileName, "Teeroll.hlp");
    EXPECT_EQ(s.HandAvailable[4][18], 1);
    // The random source is seeded exactly once during start-up.
    EXPECT_EQ(rng.seeds, 1);
    EXPECT_EQ(game.Display().Command14Caption, "Roll ???");
    EXPECT_EQ(game.Display().SoundsCaption, "Sounds On");
    EXPECT_TRUE(game.Display().SoundsChecked);
    EXPECT_EQ(game.Display().Picture2, BallPicture::Plain);
    ASSERT_EQ(fx.events.size(), 1u);
    EXPECT_EQ(fx.events[0].kind, RecordedEvent::NewGame);
}

TEST(NumberTexts, BlankBeforeNumbersAndLenientReading) {
    EXPECT_EQ(NumberText(5), " 5");
    EXPECT_EQ(NumberText(0), " 0");
    // A negative number puts its minus sign where the blank would be.
    EXPECT_EQ(NumberText(-3), "-3");
    EXPECT_EQ(NumberText(32767), " 32767");
    // TextNumber reads a leading number and stops at the first other character, so " 12x" gives
    // 12; empty, blank and non-numeric texts give 0.
    const std::pair<const char*, long> reads[] = {
        {" 72", 72}, {"", 0}, {"  ", 0}, {"abc", 0}, {"-4", -4}, {" 12x", 12}, {"7", 7},
    };
    for (const auto& [text, value] : reads) EXPECT_EQ(TextNumber(text), value) << text;
}

}  // namespace
}  // namespace teeroll::testing
