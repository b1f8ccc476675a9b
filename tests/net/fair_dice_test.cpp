// The dice check passes an honest game and catches a host that changed one roll, its
// secret, a share, or the record of a turn.

#include <gtest/gtest.h>

#include "engine/computer_golfer.h"
#include "engine/solver/strategy_table.h"
#include "net/fair_dice.h"
#include "tests/net/players.h"

namespace teeroll::net {
namespace {

struct Played {
    GameState setup;
    std::vector<TurnRecord> turns;
    int draws = 0;
};

// A whole game of three by the rule of thumb on the seed, with draw `alter` changed.
Played PlayOn(const QByteArray& seed, int alter = -1) {
    SeededRandom fair(seed);
    struct Altering : RandomSource {
        SeededRandom& fair;
        int alter, draws = 0;
        Altering(SeededRandom& f, int a) : fair(f), alter(a) {}
        double Next() override {
            const double x = fair.Next();
            return draws++ == alter ? (x < 0.5 ? x + 0.5 : x - 0.5) : x;
        }
        void SeedFromClock() override {}
    } dice(fair, alter);
    testing::Silent effects;
    Game game(effects, dice);
    GameState& s = game.State();
    s.PlayerCount = 3;
    s.SkinsMode = 1;
    for (int p = 1; p <= 3; ++p) s.PlayerNames[p] = "P" + std::to_string(p);
    for (int h = 1; h <= kHoles; ++h) {
        s.CoursePar[h] = 4;
        s.CourseYards[h] = 300;
    }
    game.StartGame();
    const StrategyTable none;
    while (s.TurnsLeft > 0) PlayComputerTurn(game, none, Strength::Casual);
    return {s, game.Moves().Turns(), dice.draws};
}

struct Fixture : ::testing::Test {
    QByteArray secret = RandomBytes(kRandomBytes);
    std::array<QByteArray, kSeats> shares{QByteArray(), RandomBytes(kRandomBytes), RandomBytes(kRandomBytes), QByteArray()};
    QByteArray commit = CommitTo(secret);
};

TEST_F(Fixture, AnHonestGameIsVerified) {
    const Played game = PlayOn(SeedOf(secret, shares));
    ASSERT_EQ(game.turns.size(), 54u);
    const DiceCheck check = CheckDice(commit, secret, shares, game.setup, game.turns);
    EXPECT_TRUE(check.verified) << check.reason.toStdString();
}

TEST_F(Fixture, OneRollChangedAnywhereIsCaught) {
    // Draws of the first roll, of a later hole, the game's very last.
    const int last = PlayOn(SeedOf(secret, shares)).draws - 1;
    for (int draw : {1, 400, last}) {
        const Played game = PlayOn(SeedOf(secret, shares), draw);
        const DiceCheck check = CheckDice(commit, secret, shares, game.setup, game.turns);
        EXPECT_FALSE(check.verified) << "draw " << draw;
        EXPECT_TRUE(check.reason.contains(QStringLiteral("not what the seed"))) << check.reason.toStdString();
    }
}

TEST_F(Fixture, AnotherSecretOrShareIsCaught) {
    const Played game = PlayOn(SeedOf(secret, shares));
    const QByteArray other = RandomBytes(kRandomBytes);
    EXPECT_FALSE(CheckDice(commit, other, shares, game.setup, game.turns).verified) << "secret not the one promised";
    EXPECT_FALSE(CheckDice(CommitTo(other), other, shares, game.setup, game.turns).verified) << "a game not on that secret";
    auto without = shares;
    without[2] = RandomBytes(kRandomBytes);
    const DiceCheck check = CheckDice(commit, secret, without, game.setup, game.turns);
    EXPECT_FALSE(check.verified) << "a player's share left out";
}

TEST_F(Fixture, ARecordThatBreaksTheRulesIsCaught) {
    Played game = PlayOn(SeedOf(secret, shares));
    auto edited = game.turns;
    edited[10].score = std::int16_t(edited[10].score - 1);
    EXPECT_FALSE(CheckDice(commit, secret, shares, game.setup, edited).verified) << "a better score written";
    edited = game.turns;
    std::swap(edited[3], edited[4]);
    EXPECT_FALSE(CheckDice(commit, secret, shares, game.setup, edited).verified) << "turns out of order";
}

TEST(SeededRandom, DrawsDependOnTheSeedAloneAndStayInRange) {
    SeededRandom a(QByteArray(32, 'a')), b(QByteArray(32, 'a')), c(QByteArray(32, 'c'));
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.Next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace teeroll::net
