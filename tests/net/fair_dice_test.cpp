// The dice check passes an honest game and catches a host that changed one roll, its
// secret, a share, or the record of a turn.

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <map>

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

// The worked example in the protocol document, line by line, against the program's own
// commit, seed, draws and rolls: a verifier written from the document gets what the
// program gets.
TEST(ProtocolDocument, TestVectorsAreWhatTheProgramComputes) {
    QFile doc(QStringLiteral(TEEROLL_SOURCE_DIR "/docs/protocol.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(doc.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("### Test vectors"));
    ASSERT_GE(from, 0);
    std::map<QString, QStringList> lines;  // by the words before the first value
    std::vector<QStringList> rolls;
    for (const QString& line : text.mid(from).split(u'\n')) {
        if (!line.startsWith(QStringLiteral("    "))) continue;
        const QStringList words = line.simplified().split(u' ');
        if (words.size() < 2) continue;
        if (words[0] == QStringLiteral("roll")) rolls.push_back(words.mid(2));
        else if (words[0] == QStringLiteral("share") || words[0] == QStringLiteral("draw"))
            lines[words[0] + u' ' + words[1]] = words.mid(2);
        else lines[words[0]] = words.mid(1);
    }
    ASSERT_TRUE(lines.count(QStringLiteral("secret")) && lines.count(QStringLiteral("commit")) &&
                lines.count(QStringLiteral("seed")));
    const QByteArray secret = QByteArray::fromHex(lines[QStringLiteral("secret")][0].toLatin1());
    std::array<QByteArray, kSeats> shares;
    for (int seat = 1; seat <= kSeats; ++seat)
        if (auto it = lines.find(QStringLiteral("share %1").arg(seat)); it != lines.end())
            shares[seat - 1] = QByteArray::fromHex(it->second[0].toLatin1());
    EXPECT_EQ(CommitTo(secret).toHex(), lines[QStringLiteral("commit")][0].toLatin1());
    const QByteArray seed = SeedOf(secret, shares);
    EXPECT_EQ(seed.toHex(), lines[QStringLiteral("seed")][0].toLatin1());

    int drawsChecked = 0;
    SeededRandom draws(seed);
    for (int k = 0;; ++k) {
        const double u = draws.Next();
        const auto it = lines.find(QStringLiteral("draw %1").arg(k));
        if (it == lines.end()) break;
        EXPECT_EQ(qint64(std::ldexp(u, 53)), it->second[0].toLongLong()) << "draw " << k;
        ++drawsChecked;
    }
    EXPECT_GT(drawsChecked, 0);

    // The rolls of the game's first turn, on a fresh stream.
    SeededRandom random(seed);
    testing::Silent effects;
    Game game(effects, random);
    GameState& s = game.State();
    s.PlayerCount = 2;
    s.PlayerNames[1] = "A";
    s.PlayerNames[2] = "B";
    for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
    game.StartGame();
    ASSERT_FALSE(rolls.empty());
    for (std::size_t r = 0; r < rolls.size(); ++r) {
        const QStringList& w = rolls[r];
        const auto after = [&](const char* key) { return w.indexOf(QLatin1String(key)) + 1; };
        const int marks = w[after("marks")].toInt();
        if (r > 0)
            for (int d = 1; d <= kDice; ++d)
                if (marks & (1 << (d - 1))) game.ToggleRerollMark(d);
        game.RollDice();
        const TurnRecord& turn = game.Moves().Turns().back();
        ASSERT_EQ(turn.rollCount, int(r) + 1);
        const RollRecord& roll = turn.rolls[r];
        EXPECT_EQ(roll.marks, marks) << "roll " << r + 1;
        if (r == 0) {
            EXPECT_EQ(turn.target, w[after("target")].toInt());
        }
        for (int d = 0; d < kDice; ++d) {
            EXPECT_EQ(roll.values[d], w[after("values") + d].toInt()) << "roll " << r + 1 << " die " << d + 1;
            EXPECT_EQ(roll.colours[d], w[after("colours") + d].toInt()) << "roll " << r + 1 << " die " << d + 1;
        }
    }
}

}  // namespace
}  // namespace teeroll::net
