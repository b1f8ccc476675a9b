// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/fair_dice.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtEndian>

#include "engine/game.h"

namespace teeroll::net {
namespace {

struct DiceCheckWords {
    Q_DECLARE_TR_FUNCTIONS(DiceCheck)
};

}  // namespace

QByteArray RandomBytes(qsizetype count) {
    QByteArray out(count, '\0');
    // The system's own source (getrandom), not a seeded generator.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(out.data()), count / 4);
    return out;
}

QByteArray LinkBefore(const QByteArray& link) {
    return QCryptographicHash::hash(QByteArray("teeroll link ") + link, QCryptographicHash::Sha256);
}

HashChain::HashChain(int length) : links_(std::size_t(length) + 1) {
    links_.back() = RandomBytes(kLinkBytes);
    for (int i = length - 1; i >= 0; --i) links_[std::size_t(i)] = LinkBefore(links_[std::size_t(i) + 1]);
}

QByteArray HashChain::Next() { return next_ < int(links_.size()) ? links_[std::size_t(next_++)] : QByteArray(); }

QByteArray ThrowSeed(int throwNumber, int marks, const PartyLinks& links) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray("teeroll throw "));
    char number[4];
    qToBigEndian<quint32>(quint32(throwNumber), number);
    hash.addData(QByteArrayView(number, 4));
    const char thrown = char(marks);
    hash.addData(QByteArrayView(&thrown, 1));
    // Each party's link in its place, a party not at the table as a zero length.
    for (const QByteArray& link : links) {
        const char length = char(link.size());
        hash.addData(QByteArrayView(&length, 1));
        hash.addData(link);
    }
    return hash.result();
}

Thrown ThrownDice(const QByteArray& seed, int marks, bool firstRoll) {
    SeededRandom random(seed);
    Thrown out;
    if (firstRoll) out.target = static_cast<int>(26 * random.Next() + 5);
    for (int d = 0; d < kDice; ++d) {
        if (!(marks & (1 << d))) continue;
        out.values[d] = static_cast<int>(6 * random.Next()) + 1;
        out.colours[d] = static_cast<int>(2 * random.Next()) + 1;
    }
    return out;
}

double SeededRandom::Next() {
    char counter[8];
    qToBigEndian<quint64>(counter_++, counter);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(seed_);
    hash.addData(QByteArrayView(counter, 8));
    const quint64 bits = qFromBigEndian<quint64>(hash.resultView().constData());
    return double(bits >> 11) * 0x1.0p-53;
}

namespace {

QString Where(const TurnRecord& turn, const GameState& setup) {
    const int seat = turn.seat < 1 || turn.seat > kSeats ? 1 : turn.seat;
    //: Where a network game's dice check failed: %1 is the hole, %2 the player's name
    return DiceCheckWords::tr("hole %1, %2").arg(turn.hole).arg(QString::fromStdString(setup.PlayerNames[seat]));
}

}  // namespace

QString CheckRoll(const ThrowRecord& t, const TurnRecord& turn, const GameState& setup) {
    const QString where = Where(turn, setup);
    const RollRecord& roll = turn.rolls[std::size_t(t.roll)];
    if (roll.marks != t.marks)
        //: Why a network game's dice could not be verified: %1 says where, %2 is the roll (1 to 3)
        return DiceCheckWords::tr("%1, roll %2: other dice were thrown than every player was told").arg(where).arg(t.roll + 1);
    const Thrown thrown = ThrownDice(t.seed, t.marks, t.roll == 0);
    if (t.roll == 0 && turn.target != thrown.target)
        //: Why a network game's dice could not be verified; %1 says where
        return DiceCheckWords::tr("%1: the chance target is not what the seed draws").arg(where);
    QStringList dice;
    for (int d = 0; d < kDice; ++d) {
        const bool thrownDie = t.marks & (1 << d);
        const int value = thrownDie ? thrown.values[d] : turn.rolls[std::size_t(t.roll) - 1].values[d];
        const int colour = thrownDie ? thrown.colours[d] : turn.rolls[std::size_t(t.roll) - 1].colours[d];
        if (roll.values[d] != value || roll.colours[d] != colour) dice << QString::number(d + 1);
    }
    if (dice.isEmpty()) return {};
    const QString places = dice.join(QStringLiteral(", "));
    if (dice.size() == 1)
        //: Why a network game's dice could not be verified: %1 says where, %2 is the roll (1 to 3),
        //: %3 the die's place (1 to 5)
        return DiceCheckWords::tr("%1, roll %2: die %3 is not what the seed throws").arg(where, QString::number(t.roll + 1), places);
    //: Why a network game's dice could not be verified: %1 says where, %2 is the roll (1 to 3),
    //: %3 lists the dice by their places, e.g. "2, 5"
    return DiceCheckWords::tr("%1, roll %2: dice %3 are not what the seed throws").arg(where, QString::number(t.roll + 1), places);
}

DiceCheck CheckDice(const std::vector<ThrowRecord>& throws, const GameState& setup, const std::vector<TurnRecord>& turns) {
    SeededRandom none{QByteArray()};
    DiceSource dice(none);
    SilentEffects effects;
    Game game(effects, dice);
    GameState& s = game.State();
    s.PlayerNames = setup.PlayerNames;
    s.PlayerCount = setup.PlayerCount;
    s.SkinsMode = setup.SkinsMode;
    s.CoursePar = setup.CoursePar;
    s.CourseYards = setup.CourseYards;
    s.CourseName = setup.CourseName;
    game.StartGame();

    std::size_t next = 0;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        const TurnRecord& turn = turns[t];
        const QString where = Where(turn, s);
        if (turn.seat != s.CurrentPlayer || turn.rollCount < 1)
            //: Why a network game's dice could not be verified; %1 counts the turns of the game
            return {false, DiceCheckWords::tr("turn %1 is not the turn the rules give").arg(t + 1)};
        for (int r = 0; r < turn.rollCount; ++r) {
            if (r > 0)
                for (int d = 1; d <= kDice; ++d)
                    if (bool(turn.rolls[r].marks & (1 << (d - 1))) != (s.Dice.RerollMark[d] == 1)) game.ToggleRerollMark(d);
            // A roll that throws no die draws nothing and needs no throw.
            if (r == 0 || turn.rolls[r].marks != 0) {
                if (next >= throws.size() || throws[next].turn != int(t) || throws[next].roll != r)
                    //: Why a network game's dice could not be verified: %1 says where, %2 is the roll (1 to 3)
                    return {false, DiceCheckWords::tr("%1, roll %2 was not drawn from every player's links").arg(where).arg(r + 1)};
                if (const QString why = CheckRoll(throws[next], turn, s); !why.isEmpty()) return {false, why};
                dice.UseSeed(throws[next++].seed);
            }
            game.RollDice();
            if (turn.acceptedAfter == r + 1) game.AcceptDice();
        }
        if (turn.claim >= 1) game.ClaimCategory(turn.claim);
        if (game.Moves().Turns().size() != t + 1 || !(game.Moves().Turns().back() == turn))
            //: Why a network game's dice could not be verified; %1 says where
            return {false, DiceCheckWords::tr("%1: the recorded turn breaks the rules").arg(where)};
    }
    return {true, {}};
}

}  // namespace teeroll::net
