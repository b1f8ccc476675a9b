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

QByteArray CommitTo(const QByteArray& secret) {
    return QCryptographicHash::hash(QByteArray("teeroll commit ") + secret, QCryptographicHash::Sha256);
}

QByteArray SeedOf(const QByteArray& secret, const std::array<QByteArray, kSeats>& shares) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray("teeroll seed "));
    hash.addData(secret);
    // Each share in its seat's place, an empty seat as a zero length.
    for (const QByteArray& share : shares) {
        const char length = char(share.size());
        hash.addData(QByteArrayView(&length, 1));
        hash.addData(share);
    }
    return hash.result();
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

DiceCheck CheckDice(const QByteArray& commit, const QByteArray& secret, const std::array<QByteArray, kSeats>& shares,
                    const GameState& setup, const std::vector<TurnRecord>& turns) {
    //: Why a network game's dice could not be verified
    if (CommitTo(secret) != commit) return {false, DiceCheckWords::tr("the host's secret does not match what it promised")};
    SeededRandom random(SeedOf(secret, shares));
    SilentEffects effects;
    Game game(effects, random);
    GameState& s = game.State();
    s.PlayerNames = setup.PlayerNames;
    s.PlayerCount = setup.PlayerCount;
    s.SkinsMode = setup.SkinsMode;
    s.CoursePar = setup.CoursePar;
    s.CourseYards = setup.CourseYards;
    s.CourseName = setup.CourseName;
    game.StartGame();

    for (std::size_t t = 0; t < turns.size(); ++t) {
        const TurnRecord& turn = turns[t];
        //: Where a network game's dice check failed: %1 is the hole, %2 the player's name
        const QString where = DiceCheckWords::tr("hole %1, %2").arg(turn.hole).arg(QString::fromStdString(s.PlayerNames[turn.seat < 1 || turn.seat > kSeats ? 1 : turn.seat]));
        if (turn.seat != s.CurrentPlayer || turn.rollCount < 1)
            //: Why a network game's dice could not be verified; %1 counts the turns of the game
            return {false, DiceCheckWords::tr("turn %1 is not the turn the rules give").arg(t + 1)};
        for (int r = 0; r < turn.rollCount; ++r) {
            if (r > 0)
                for (int d = 1; d <= kDice; ++d)
                    if (bool(turn.rolls[r].marks & (1 << (d - 1))) != (s.Dice.RerollMark[d] == 1)) game.ToggleRerollMark(d);
            game.RollDice();
            const RollRecord& thrown = game.Moves().Turns().back().rolls[r];
            if (thrown.values != turn.rolls[r].values || thrown.colours != turn.rolls[r].colours) {
                QStringList dice;
                for (int d = 0; d < kDice; ++d)
                    if (thrown.values[d] != turn.rolls[r].values[d] || thrown.colours[d] != turn.rolls[r].colours[d])
                        dice << QString::number(d + 1);
                const QString places = dice.join(QStringLiteral(", "));
                if (dice.size() == 1)
                    //: Why a network game's dice could not be verified: %1 says where, %2 is the roll (1 to 3),
                    //: %3 the die's place (1 to 5)
                    return {false, DiceCheckWords::tr("%1, roll %2: die %3 is not what the seed throws").arg(where, QString::number(r + 1), places)};
                //: Why a network game's dice could not be verified: %1 says where, %2 is the roll (1 to 3),
                //: %3 lists the dice by their places, e.g. "2, 5"
                return {false, DiceCheckWords::tr("%1, roll %2: dice %3 are not what the seed throws").arg(where, QString::number(r + 1), places)};
            }
            if (game.Moves().Turns().back().target != turn.target)
                //: Why a network game's dice could not be verified; %1 says where
                return {false, DiceCheckWords::tr("%1: the chance target is not what the seed draws").arg(where)};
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
