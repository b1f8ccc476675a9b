// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_play.h"

#include <algorithm>

#include <QCoreApplication>

#include "engine/local_text.h"

namespace teeroll {
namespace {

QString Text(const std::string& text) {
    // Captions put a blank where a minus sign would go: "Rolls Left = 2", "Hole  4".
    return QString::fromUtf8(text.data(), qsizetype(text.size())).simplified();
}

struct Spoken {
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

QString SeatName(const GameState& state, int seat) {
    if (seat < 1 || seat > kSeats) return {};
    const QString name = Text(state.PlayerNames[seat]);
    //: A seat without a name; %1 is its number
    return name.isEmpty() ? Spoken::tr("Player %1").arg(seat) : name;
}

QString Die(int value, int colour) {
    //: A die as a screen reader says it: its value and colour
    return colour == 2 ? Spoken::tr("%1 grey").arg(value)
                       //: A die as a screen reader says it: its value and colour
                       : Spoken::tr("%1 teal").arg(value);
}

QString DiceOf(const Dice& dice) {
    QStringList faces;
    for (int d = 1; d <= kDice; ++d) faces << Die(dice.DieValue[d], dice.DieColour[d]);
    //: Joins the dice in a list: "3 grey, 5 teal"
    return faces.join(Spoken::tr(", "));
}

// "die 3", "dice 2 and 4", "dice 1, 2 and 5".
QString DiceNumbers(const QList<int>& dice) {
    //: %1 is a die's number
    if (dice.size() == 1) return Spoken::tr("die %1").arg(dice.front());
    QStringList numbers;
    for (int d : dice) numbers << QString::number(d);
    const QString last = numbers.takeLast();
    //: %1 is one die's number or a list of them, %2 the last number
    return Spoken::tr("dice %1 and %2").arg(numbers.join(Spoken::tr(", ")), last);
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// The golf name of a hole scored on roll 1, 2 or 3, or missed (4).
QString ScoreName(int rollsUsed) {
    switch (rollsUsed) {
    case 1: return Spoken::tr("birdie");
    case 2: return Spoken::tr("par");
    case 3: return Spoken::tr("bogey");
    default: return Spoken::tr("double bogey");
    }
}

// Plurals go through the engine's Translate, which reads "(s)" in English without a translation.
QString Strokes(int strokes) { return QString::fromStdString(Translate("Spoken", "%n stroke(s)", nullptr, strokes)); }

// What became of a claim: "made on the first roll, birdie", "not made, double bogey".
QString Outcome(const TurnRecord& turn) {
    if (!turn.made) return Spoken::tr("not made, double bogey");
    switch (std::clamp<int>(turn.rollCount, 1, 3)) {
    case 1: return Spoken::tr("made on the first roll, birdie");
    case 2: return Spoken::tr("made on the second roll, par");
    default: return Spoken::tr("made on the third roll, bogey");
    }
}

QString OverPar(int strokes, int par) {
    if (strokes == par) return Spoken::tr("level par");
    return QString::fromStdString(strokes > par ? Translate("Spoken", "%n over par", nullptr, strokes - par)
                                                : Translate("Spoken", "%n under par", nullptr, par - strokes));
}

QString ClaimResult(const GameState& state, const TurnRecord& turn) {
    //: Announced after a claim: %1 a player's name, %2 a category, %3 "made on the first roll, birdie" or the like, %4 "4 strokes"
    return Spoken::tr("%1: %2, %3, %4.").arg(SeatName(state, turn.seat), SpokenCategory(turn.claim, turn.target),
                                           Outcome(turn), Strokes(turn.score));
}

QString Turn(const GameState& state) {
    //: Announced: %1 a player's name, %2 the hole's number, %3 its par
    return Spoken::tr("%1 to play, hole %2, par %3.")
        .arg(SeatName(state, state.CurrentPlayer), QString::number(state.CurrentHole),
             QString::number(state.CoursePar[std::clamp<int>(state.CurrentHole, 1, kHoles)]));
}

// A sentence of its own made of a text shown on the window.
QString Sentence(const QString& text) {
    if (text.endsWith(QLatin1Char('!'))) return text;
    //: Ends a sentence made of a text the window shows
    return Spoken::tr("%1.").arg(text);
}

}  // namespace

QString SpokenCategory(HandCategory category, int target) {
    switch (category) {
    case kLowStraight: return Spoken::tr("Low Straight");
    case kHighStraight: return Spoken::tr("High Straight");
    case kMixedHouse: return Spoken::tr("Mixed House");
    //: The chance category before its target is drawn; the button then shows "Roll ???"
    case kChance: if (target == 0) return Spoken::tr("Chance Roll");
        //: %1 is the turn's chance target
        return Spoken::tr("Chance Roll of %1").arg(target);
    case kThreeKind: return Spoken::tr("3 of a Kind");
    case kFourKind: return Spoken::tr("4 of a Kind");
    case kFiveKind: return Spoken::tr("5 of a Kind");
    default: break;
    }
    return QString::fromStdString(CategoryCaption(category));
}

QString SpokenClaimChoice(const GameState& state, HandCategory category) {
    const bool made = JudgeHand(category, state.Dice, state.ChanceRoll);
    const int rolls = made ? std::clamp<int>(state.RollsUsed, 1, 3) : 4;
    const int par = state.CoursePar[std::clamp<int>(state.CurrentHole, 1, kHoles)];
    //: A claim as the list offers it: %1 a category, %2 "birdie" ... "double bogey", %3 "4 strokes"
    return (made ? Spoken::tr("%1: made, %2, %3")
                 //: A claim as the list offers it: %1 a category, %2 "double bogey", %3 "6 strokes"
                 : Spoken::tr("%1: not made, %2, %3"))
        .arg(SpokenCategory(category, state.ChanceRoll), ScoreName(rolls), Strokes(par + rolls - 2));
}

QString SpokenState(const Game& game) {
    const GameState& state = game.State();
    const MainDisplay& display = game.Display();
    if (state.RollStage == 0) return Spoken::tr("No game. Control+N starts a new game.");
    const int hole = std::clamp<int>(state.CurrentHole, 1, kHoles);
    QStringList parts;
    // Through the engine's Translate, which reads "(s)" in English.
    //: %1 a hole's number, %2 its par, %n its yards
    parts << QString::fromStdString(Translate("Spoken", "Hole %1, par %2, %n yard(s).", nullptr, state.CourseYards[hole]))
                 .arg(QString::number(hole), QString::number(state.CoursePar[hole]));
    //: %1 is a player's name
    parts << Spoken::tr("%1 to play.").arg(SeatName(state, state.CurrentPlayer));
    parts << Sentence(Text(display.RollNum));
    if (state.RollStage >= 2) {
        //: %1 lists the dice: "3 grey, 5 teal, ..."
        parts << Spoken::tr("Dice: %1.").arg(DiceOf(state.Dice));
        QList<int> marked;
        for (int d = 1; d <= kDice; ++d)
            if (state.Dice.RerollMark[d] == 1 && state.RollStage < 4) marked << d;
        //: %1 is "Die 3" or "Dice 2 and 4"
        if (!marked.isEmpty()) parts << Spoken::tr("%1 marked to roll again.").arg(Capitalised(DiceNumbers(marked)));
        if (const QString chance = Text(display.Label3); !chance.isEmpty()) parts << Spoken::tr("%1.").arg(chance);
        if (const QString note = Text(display.Note); !note.isEmpty()) parts << Spoken::tr("%1.").arg(note);
    }
    int strokes = 0, par = 0, holes = 0;
    for (const TurnRecord& turn : game.Moves().Turns())
        if (turn.Complete() && turn.seat == state.CurrentPlayer) {
            strokes += turn.score;
            par += turn.par;
            ++holes;
        }
    if (holes > 0)
        //: %1 is "40 strokes", %2 "3 over par" or "level par"; %n counts the holes played
        parts << QString::fromStdString(Translate("Spoken", "Score: %1, %2, after %n hole(s).", nullptr, holes))
                     .arg(Strokes(strokes), OverPar(strokes, par));
    //: Joins the sentences of a spoken state
    return parts.join(Spoken::tr(" ", "between sentences"));
}

QStringList PlayNarrator::Changes(const Game& game, bool tellStand) {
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
    const bool computer = state.SeatComputer[std::clamp<int>(state.CurrentPlayer, 1, kSeats)] != 0;
    //: A computer golfer's step: %1 its name, %2 what it did
    const auto prefixed = [&](const QString& text) { return computer ? Spoken::tr("%1: %2").arg(who, text) : text; };

    if (now.claimed && !(sameTurn && before.claimed)) {
        const TurnRecord& turn = turns.back();
        said << ClaimResult(state, turn);
        bool won = false;
        for (int p = 1; p <= kSeats; ++p) {
            const int n = now.skinHoles[p - 1] - before.skinHoles[p - 1];
            if (n <= 0) continue;
            won = true;
            //: %1 is a player's name, %2 a hole's number
            said << (n == 1 ? Spoken::tr("%1 wins the skin of hole %2.").arg(SeatName(state, p), QString::number(turn.hole))
                            //: %1 is a player's name, %n the number of skins (2 or more), %2 and %3 the first and last hole
                            : Spoken::tr("%1 wins %n skins, holes %2 to %3.", nullptr, n)
                                  .arg(SeatName(state, p), QString::number(turn.hole - n + 1), QString::number(turn.hole)));
        }
        if (!won && state.SkinsMode == 1 && state.PlayerCount > 1 && now.hole != turn.hole && state.TurnsLeft > 0)
            //: %1 is a hole's number
            said << Spoken::tr("Nobody wins hole %1 outright: its skin carries over.").arg(turn.hole);
    }
    if (state.TurnsLeft > 0 && (now.player != before.player || now.hole != before.hole || (now.claimed && !sameTurn)))
        said << Turn(state);
    if (now.rolls > 0 && !now.claimed && (!sameTurn || now.rolls != before.rolls)) {
        //: %1 is a player's name, %2 the dice ("3 grey, 5 teal, ..."), %3 the rolls left as the window shows them ("Rolls Left = 2")
        QString roll = Spoken::tr("%1 rolled %2. %3").arg(who, DiceOf(state.Dice), Sentence(Text(game.Display().RollNum)));
        const QString space = Spoken::tr(" ", "between sentences");
        if (const QString chance = Text(game.Display().Label3); now.rolls == 1 && !chance.isEmpty())
            roll += space + Spoken::tr("%1.").arg(chance);
        if (const QString note = Text(game.Display().Note); !note.isEmpty()) roll += space + Spoken::tr("%1.").arg(note);
        said << roll;
    } else if (sameTurn && !now.claimed && now.rolls == before.rolls) {
        QList<int> marked, cleared;
        for (int d = 1; d <= kDice; ++d) {
            if (now.marks[d - 1] == before.marks[d - 1]) continue;
            (now.marks[d - 1] ? marked : cleared) << d;
        }
        if (now.accepted != 0 && before.accepted == 0) {
            if (tellStand)
                //: %1 is a player's name
                said << (now.rolls == 1 ? Spoken::tr("%1 accepts the dice, for the birdie. Choose a Poker hand.")
                         : now.rolls == 2 ? Spoken::tr("%1 accepts the dice, for the par. Choose a Poker hand.")
                                          : Spoken::tr("%1 accepts the dice, for the bogey. Choose a Poker hand."))
                             .arg(who);
        } else {
            if (!marked.isEmpty()) said << prefixed(Spoken::tr("%1 marked to roll again.").arg(Capitalised(DiceNumbers(marked))));
            //: %1 is "Die 3" or "Dice 2 and 4"
            if (!cleared.isEmpty()) said << prefixed(Spoken::tr("%1 not marked.").arg(Capitalised(DiceNumbers(cleared))));
        }
    }
    return said;
}

}  // namespace teeroll
