#include "ui/spoken_play.h"

#include <algorithm>

namespace teeroll {
namespace {

QString Text(const std::string& text) {
    // Captions put a blank where a minus sign would go: "Rolls Left = 2", "Hole  4".
    return QString::fromUtf8(text.data(), qsizetype(text.size())).simplified();
}

QString SeatName(const GameState& state, int seat) {
    if (seat < 1 || seat > kSeats) return {};
    const QString name = Text(state.PlayerNames[seat]);
    return name.isEmpty() ? QStringLiteral("Player %1").arg(seat) : name;
}

QString Die(int value, int colour) {
    return QStringLiteral("%1 %2").arg(value).arg(colour == 2 ? QStringLiteral("grey") : QStringLiteral("teal"));
}

QString DiceOf(const Dice& dice) {
    QStringList faces;
    for (int d = 1; d <= kDice; ++d) faces << Die(dice.DieValue[d], dice.DieColour[d]);
    return faces.join(QStringLiteral(", "));
}

// "die 3", "dice 2 and 4", "dice 1, 2 and 5".
QString DiceNumbers(const QList<int>& dice) {
    if (dice.size() == 1) return QStringLiteral("die %1").arg(dice.front());
    QStringList numbers;
    for (int d : dice) numbers << QString::number(d);
    const QString last = numbers.takeLast();
    return QStringLiteral("dice %1 and %2").arg(numbers.join(QStringLiteral(", ")), last);
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// The golf name of a hole scored on roll 1, 2 or 3, or missed (4).
QString ScoreName(int rollsUsed) {
    switch (rollsUsed) {
    case 1: return QStringLiteral("birdie");
    case 2: return QStringLiteral("par");
    case 3: return QStringLiteral("bogey");
    default: return QStringLiteral("double bogey");
    }
}

QString Strokes(int strokes) {
    return strokes == 1 ? QStringLiteral("1 stroke") : QStringLiteral("%1 strokes").arg(strokes);
}

QString Ordinal(int roll) {
    const char* words[] = {"first", "second", "third"};
    return QString::fromLatin1(words[std::clamp(roll, 1, 3) - 1]);
}

QString OverPar(int strokes, int par) {
    if (strokes == par) return QStringLiteral("level par");
    return QStringLiteral("%1 %2 par").arg(std::abs(strokes - par)).arg(strokes > par ? QStringLiteral("over")
                                                                                        : QStringLiteral("under"));
}

QString ClaimResult(const GameState& state, const TurnRecord& turn) {
    QString text = SeatName(state, turn.seat) + QStringLiteral(": ") + SpokenCategory(turn.claim, turn.target);
    if (turn.made)
        text += QStringLiteral(", made on the %1 roll, %2").arg(Ordinal(turn.rollCount), ScoreName(turn.rollCount));
    else
        text += QStringLiteral(", not made, %1").arg(ScoreName(4));
    return text + QStringLiteral(", %1.").arg(Strokes(turn.score));
}

QString Turn(const GameState& state) {
    return QStringLiteral("%1 to play, hole %2, par %3.")
        .arg(SeatName(state, state.CurrentPlayer))
        .arg(state.CurrentHole)
        .arg(state.CoursePar[std::clamp<int>(state.CurrentHole, 1, kHoles)]);
}

}  // namespace

QString SpokenCategory(HandCategory category, int target) {
    switch (category) {
    case kLowStraight: return QStringLiteral("Low Straight");
    case kHighStraight: return QStringLiteral("High Straight");
    case kMixedHouse: return QStringLiteral("Mixed House");
    case kChance: return QStringLiteral("Chance Roll of %1").arg(target);
    case kThreeKind: return QStringLiteral("3 of a Kind");
    case kFourKind: return QStringLiteral("4 of a Kind");
    case kFiveKind: return QStringLiteral("5 of a Kind");
    default: break;
    }
    const std::string_view caption = CategoryCaption(category);
    return QString::fromLatin1(caption.data(), qsizetype(caption.size()));
}

QString SpokenClaimChoice(const GameState& state, HandCategory category) {
    const bool made = JudgeHand(category, state.Dice, state.ChanceRoll);
    const int rolls = made ? std::clamp<int>(state.RollsUsed, 1, 3) : 4;
    const int par = state.CoursePar[std::clamp<int>(state.CurrentHole, 1, kHoles)];
    return QStringLiteral("%1: %2, %3, %4")
        .arg(SpokenCategory(category, state.ChanceRoll), made ? QStringLiteral("made") : QStringLiteral("not made"),
             ScoreName(rolls), Strokes(par + rolls - 2));
}

QString SpokenState(const Game& game) {
    const GameState& state = game.State();
    const MainDisplay& display = game.Display();
    if (state.RollStage == 0) return QStringLiteral("No game. Control+N starts a new game.");
    const int hole = std::clamp<int>(state.CurrentHole, 1, kHoles);
    QStringList parts;
    parts << QStringLiteral("Hole %1, par %2, %3 yards.").arg(hole).arg(state.CoursePar[hole]).arg(state.CourseYards[hole]);
    parts << QStringLiteral("%1 to play.").arg(SeatName(state, state.CurrentPlayer));
    parts << Text(display.RollNum) + (Text(display.RollNum).endsWith(QLatin1Char('!')) ? QString() : QStringLiteral("."));
    if (state.RollStage >= 2) {
        parts << QStringLiteral("Dice: %1.").arg(DiceOf(state.Dice));
        QList<int> marked;
        for (int d = 1; d <= kDice; ++d)
            if (state.Dice.RerollMark[d] == 1 && state.RollStage < 4) marked << d;
        if (!marked.isEmpty()) parts << Capitalised(DiceNumbers(marked)) + QStringLiteral(" marked to roll again.");
        if (const QString chance = Text(display.Label3); !chance.isEmpty()) parts << chance + QLatin1Char('.');
        if (const QString note = Text(display.Note); !note.isEmpty()) parts << note + QLatin1Char('.');
    }
    int strokes = 0, par = 0, holes = 0;
    for (const TurnRecord& turn : game.Moves().Turns())
        if (turn.Complete() && turn.seat == state.CurrentPlayer) {
            strokes += turn.score;
            par += turn.par;
            ++holes;
        }
    if (holes > 0)
        parts << QStringLiteral("Score: %1, %2, after %3 %4.")
                     .arg(Strokes(strokes), OverPar(strokes, par))
                     .arg(holes)
                     .arg(holes == 1 ? QStringLiteral("hole") : QStringLiteral("holes"));
    return parts.join(QLatin1Char(' '));
}

QStringList PlayNarrator::Changes(const Game& game) {
    const GameState& state = game.State();
    const std::vector<TurnRecord>& turns = game.Moves().Turns();
    Seen now;
    now.turns = turns.size();
    if (!turns.empty()) {
        now.rolls = turns.back().rollCount;
        now.accepted = turns.back().acceptedAfter;
        now.claimed = turns.back().Complete();
    }
    now.hole = state.CurrentHole;
    now.player = state.CurrentPlayer;
    for (int d = 1; d <= kDice; ++d) now.marks[d - 1] = state.Dice.RerollMark[d];
    for (int p = 1; p <= kSeats; ++p)
        for (int h = 1; h <= kHoles; ++h) now.skinHoles[p - 1] += state.SkinWon[p][h];

    // A new game starts from an empty record.
    Seen before = now.turns < seen_.turns ? Seen{} : seen_;
    seen_ = now;
    QStringList said;
    if (state.RollStage == 0) return said;
    const bool sameTurn = now.turns == before.turns;
    const QString who = SeatName(state, state.CurrentPlayer);
    // The computer's own steps carry its name; a person knows their own.
    const QString prefix = state.SeatComputer[std::clamp<int>(state.CurrentPlayer, 1, kSeats)] != 0
                               ? who + QStringLiteral(": ")
                               : QString();

    if (now.claimed && !(sameTurn && before.claimed)) {
        const TurnRecord& turn = turns.back();
        said << ClaimResult(state, turn);
        bool won = false;
        for (int p = 1; p <= kSeats; ++p) {
            const int n = now.skinHoles[p - 1] - before.skinHoles[p - 1];
            if (n <= 0) continue;
            won = true;
            said << (n == 1 ? QStringLiteral("%1 wins the skin of hole %2.").arg(SeatName(state, p)).arg(turn.hole)
                            : QStringLiteral("%1 wins %2 skins, holes %3 to %4.")
                                  .arg(SeatName(state, p))
                                  .arg(n)
                                  .arg(turn.hole - n + 1)
                                  .arg(turn.hole));
        }
        if (!won && state.SkinsMode == 1 && state.PlayerCount > 1 && now.hole != turn.hole && state.TurnsLeft > 0)
            said << QStringLiteral("Nobody wins hole %1 outright: its skin carries over.").arg(turn.hole);
    }
    if (state.TurnsLeft > 0 && (now.player != before.player || now.hole != before.hole || (now.claimed && !sameTurn)))
        said << Turn(state);
    if (now.rolls > 0 && !now.claimed && (!sameTurn || now.rolls != before.rolls)) {
        QString roll = QStringLiteral("%1 rolled %2. %3").arg(who, DiceOf(state.Dice), Text(game.Display().RollNum));
        if (!roll.endsWith(QLatin1Char('!'))) roll += QLatin1Char('.');
        if (const QString chance = Text(game.Display().Label3); now.rolls == 1 && !chance.isEmpty())
            roll += QLatin1Char(' ') + chance + QLatin1Char('.');
        if (const QString note = Text(game.Display().Note); !note.isEmpty()) roll += QLatin1Char(' ') + note + QLatin1Char('.');
        said << roll;
    } else if (sameTurn && !now.claimed && now.rolls == before.rolls) {
        QList<int> marked, cleared;
        for (int d = 1; d <= kDice; ++d) {
            if (now.marks[d - 1] == before.marks[d - 1]) continue;
            (now.marks[d - 1] ? marked : cleared) << d;
        }
        if (now.accepted != 0 && before.accepted == 0)
            said << QStringLiteral("%1 accepts the dice, for the %2. Choose a Poker hand.").arg(who, ScoreName(now.rolls));
        else {
            if (!marked.isEmpty()) said << prefix + Capitalised(DiceNumbers(marked)) + QStringLiteral(" marked to roll again.");
            if (!cleared.isEmpty()) said << prefix + Capitalised(DiceNumbers(cleared)) + QStringLiteral(" not marked.");
        }
    }
    return said;
}

}  // namespace teeroll
