// SPDX-License-Identifier: GPL-3.0-or-later
// Hash chains and throws: the dice check passes an honest game and catches a throw not
// drawn from its links, a roll without its throw, or a record that breaks the rules.

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <algorithm>
#include <map>
#include <optional>

#include "engine/computer_golfer.h"
#include "engine/solver/strategy_table.h"
#include "net/fair_dice.h"
#include "tests/net/players.h"

namespace teeroll::net {
namespace {

struct Played {
    GameState setup;
    std::vector<TurnRecord> turns;
    std::vector<ThrowRecord> throws;
};

// A whole game of three by the rule of thumb, each throw drawn from the next link of the
// host's chain and two players' chains; throw number `alter` is thrown from other dice than
// its links make, as a cheating host would.
Played PlayOn(std::array<HashChain, 3> chains, int alter = -1) {
    struct PerThrow : RandomSource {
        std::optional<SeededRandom> seeded;
        double Next() override { return seeded->Next(); }
        void SeedFromClock() override {}
    } dice;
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
    Played out;
    while (s.TurnsLeft > 0) {
        // The throw this step would make, if it rolls.
        int marks = s.RollStage == 1 ? 31 : 0;
        if (s.RollStage == 2 || s.RollStage == 3)
            for (int d = 1; d <= kDice; ++d)
                if (s.Dice.RerollMark[d] == 1) marks |= 1 << (d - 1);
        const int turns = int(game.Moves().Turns().size());
        const ThrowRecord next{s.RollStage == 1 ? turns : turns - 1, s.RollStage - 1, marks, {}};
        auto after = chains;
        const PartyLinks links{after[0].Next(), after[1].Next(), QByteArray(), after[2].Next(), QByteArray()};
        const QByteArray seed = ThrowSeed(int(out.throws.size()) + 1, marks, links);
        const bool cheat = int(out.throws.size()) == alter;
        dice.seeded.emplace(cheat ? ThrowSeed(99999, marks, links) : seed);
        if (PlayComputerStep(game, none, Strength::Casual) == ComputerStep::Rolled && marks) {
            chains = after;
            out.throws.push_back({next.turn, next.roll, marks, seed});
        }
    }
    out.setup = s;
    out.turns = game.Moves().Turns();
    return out;
}

struct Fixture : ::testing::Test {
    std::array<HashChain, 3> chains;
};

TEST_F(Fixture, AnHonestGameIsVerified) {
    const Played game = PlayOn(chains);
    ASSERT_EQ(game.turns.size(), 54u);
    const DiceCheck check = CheckDice(game.throws, game.setup, game.turns);
    EXPECT_TRUE(check.verified) << check.reason.toStdString();
}

TEST_F(Fixture, AThrowNotFromItsLinksIsCaughtAnywhere) {
    // The first throw, one of a later hole, the game's very last.
    const int last = int(PlayOn(chains).throws.size()) - 1;
    for (int alter : {0, 70, last}) {
        const Played game = PlayOn(chains, alter);
        const DiceCheck check = CheckDice(game.throws, game.setup, game.turns);
        EXPECT_FALSE(check.verified) << "throw " << alter;
        EXPECT_TRUE(check.reason.contains(QStringLiteral("not what the seed"))) << check.reason.toStdString();
        // And each roll alone says so as it is made.
        const ThrowRecord& t = game.throws[std::size_t(alter)];
        EXPECT_FALSE(CheckRoll(t, game.turns[std::size_t(t.turn)], game.setup).isEmpty()) << "throw " << alter;
    }
}

TEST_F(Fixture, ARollWithoutItsThrowOrOtherDiceThanAnnouncedIsCaught) {
    const Played game = PlayOn(chains);
    auto missing = game.throws;
    missing.erase(missing.begin() + 20);
    const DiceCheck check = CheckDice(missing, game.setup, game.turns);
    EXPECT_FALSE(check.verified);
    EXPECT_TRUE(check.reason.contains(QStringLiteral("not drawn from every player"))) << check.reason.toStdString();
    // A throw announced for some dice and recorded for others.
    auto other = game.throws;
    const auto reroll = std::find_if(other.begin(), other.end(), [](const ThrowRecord& t) { return t.roll > 0; });
    ASSERT_NE(reroll, other.end());
    reroll->marks ^= 1;
    EXPECT_FALSE(CheckDice(other, game.setup, game.turns).verified);
}

TEST_F(Fixture, ARecordThatBreaksTheRulesIsCaught) {
    Played game = PlayOn(chains);
    auto edited = game.turns;
    edited[10].score = std::int16_t(edited[10].score - 1);
    EXPECT_FALSE(CheckDice(game.throws, game.setup, edited).verified) << "a better score written";
    edited = game.turns;
    std::swap(edited[3], edited[4]);
    EXPECT_FALSE(CheckDice(game.throws, game.setup, edited).verified) << "turns out of order";
}

// Whoever knows every link but one cannot know the throw: changing any one party's link,
// the host's too, changes the dice.
TEST(HashChains, EveryPartysLinkChangesTheThrow) {
    PartyLinks links;
    for (auto& link : links) link = RandomBytes(kLinkBytes);
    const Thrown honest = ThrownDice(ThrowSeed(7, 31, links), 31, true);
    for (std::size_t party = 0; party < links.size(); ++party) {
        PartyLinks other = links;
        other[party] = RandomBytes(kLinkBytes);
        const Thrown thrown = ThrownDice(ThrowSeed(7, 31, other), 31, true);
        EXPECT_TRUE(thrown.values != honest.values || thrown.colours != honest.colours || thrown.target != honest.target)
            << "party " << party;
    }
    // The number and the dice thrown are in the seed too.
    EXPECT_NE(ThrowSeed(8, 31, links), ThrowSeed(7, 31, links));
    EXPECT_NE(ThrowSeed(7, 30, links), ThrowSeed(7, 31, links));
}

TEST(HashChains, EachLinkHashesToTheOneBeforeDownToTheHead) {
    HashChain chain(20);
    QByteArray last = chain.Head();
    for (int i = 1; i <= 20; ++i) {
        const QByteArray link = chain.Next();
        ASSERT_EQ(link.size(), kLinkBytes);
        EXPECT_EQ(LinkBefore(link), last) << i;
        EXPECT_NE(link, last);
        last = link;
    }
    EXPECT_EQ(last, chain.End());
    EXPECT_TRUE(chain.Next().isEmpty()) << "a chain used up reveals nothing";
    EXPECT_NE(HashChain(20).Head(), HashChain(20).Head());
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
// chain, throw seeds, draws and rolls: a verifier written from the document gets what the
// program gets.
TEST(ProtocolDocument, TestVectorsAreWhatTheProgramComputes) {
    QFile doc(QStringLiteral(TEEROLL_SOURCE_DIR "/docs/protocol.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(doc.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("### Test vectors"));
    ASSERT_GE(from, 0);
    std::map<QString, QString> values;  // "link 1 0" -> its value
    std::map<int, QStringList> rolls;
    for (const QString& line : text.mid(from).split(u'\n')) {
        if (!line.startsWith(QStringLiteral("    "))) continue;
        const QStringList w = line.simplified().split(u' ');
        if (w[0] == QStringLiteral("roll")) rolls[w[1].toInt()] = w.mid(2);
        else if (w[0] == QStringLiteral("link") || w[0] == QStringLiteral("draw")) values[w.mid(0, 3).join(u' ')] = w.value(3);
        else values[w.mid(0, 2).join(u' ')] = w.value(2);
    }
    const auto bytes = [&](const QString& key) { return QByteArray::fromHex(values[key].toLatin1()); };
    ASSERT_FALSE(values[QStringLiteral("host head")].isEmpty());
    ASSERT_EQ(rolls.size(), 2u);

    // The host's chain: its end hashes back through the links revealed to its head.
    EXPECT_EQ(LinkBefore(bytes(QStringLiteral("link 1 0"))), bytes(QStringLiteral("host head")));
    EXPECT_EQ(LinkBefore(bytes(QStringLiteral("link 2 0"))), bytes(QStringLiteral("link 1 0")));
    EXPECT_EQ(LinkBefore(bytes(QStringLiteral("host end"))), bytes(QStringLiteral("link 2 0")));

    struct PerThrow : RandomSource {
        std::optional<SeededRandom> seeded;
        double Next() override { return seeded->Next(); }
        void SeedFromClock() override {}
    } dice;
    testing::Silent effects;
    Game game(effects, dice);
    GameState& s = game.State();
    s.PlayerCount = 3;
    for (int p = 1; p <= 3; ++p) s.PlayerNames[p] = "P" + std::to_string(p);
    for (int h = 1; h <= kHoles; ++h) s.CoursePar[h] = 4;
    game.StartGame();
    for (int n = 1; n <= 2; ++n) {
        const QStringList& w = rolls[n];
        const auto after = [&](const char* key) { return w.indexOf(QLatin1String(key)) + 1; };
        const int marks = w[after("marks")].toInt();
        PartyLinks links;
        for (int party = 0; party < kParties; ++party) links[std::size_t(party)] = bytes(QStringLiteral("link %1 %2").arg(n).arg(party));
        const QByteArray seed = ThrowSeed(n, marks, links);
        EXPECT_EQ(seed.toHex(), values[QStringLiteral("seed %1").arg(n)].toLatin1()) << "throw " << n;

        SeededRandom draws(seed);
        for (int k = 0;; ++k) {
            const double u = draws.Next();
            const auto it = values.find(QStringLiteral("draw %1 %2").arg(n).arg(k));
            if (it == values.end()) break;
            EXPECT_EQ(qint64(std::ldexp(u, 53)), it->second.toLongLong()) << "throw " << n << " draw " << k;
        }

        if (n > 1)
            for (int d = 1; d <= kDice; ++d)
                if (marks & (1 << (d - 1))) game.ToggleRerollMark(d);
        dice.seeded.emplace(seed);
        game.RollDice();
        const TurnRecord& turn = game.Moves().Turns().back();
        const RollRecord& roll = turn.rolls[std::size_t(n - 1)];
        const Thrown thrown = ThrownDice(seed, marks, n == 1);
        EXPECT_EQ(roll.marks, marks) << "throw " << n;
        if (n == 1) {
            EXPECT_EQ(turn.target, w[after("target")].toInt());
            EXPECT_EQ(thrown.target, turn.target);
        }
        for (int d = 0; d < kDice; ++d) {
            EXPECT_EQ(roll.values[d], w[after("values") + d].toInt()) << "throw " << n << " die " << d + 1;
            EXPECT_EQ(roll.colours[d], w[after("colours") + d].toInt()) << "throw " << n << " die " << d + 1;
            if (marks & (1 << d)) {
                EXPECT_EQ(thrown.values[d], roll.values[d]);
                EXPECT_EQ(thrown.colours[d], roll.colours[d]);
            }
        }
    }
}

}  // namespace
}  // namespace teeroll::net
