// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/review_text.h"

#include "engine/local_text.h"

#include "engine/move_text.h"

namespace teeroll {
namespace {

std::string Strokes(double value) {
    const std::string number = Fixed(value, false);
    //: %1 is always 1.00
    if (RoundsToHundredths(value, 100)) return FillIn(Translate("Review", "%1 stroke"), {number});
    //: %1 is a number with two decimals, never 1.00
    return FillIn(Translate("Review", "%1 strokes"), {number});
}

std::string Holes(int count) { return Translate("Review", "%n hole(s)", nullptr, count); }

std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

// The dice as a screen reader names them on the main window.
std::string DiceText(const RollRecord& roll) {
    std::string text;
    for (int d = 0; d < kDice; ++d) {
        const std::string value = std::to_string(roll.values[d]);
        //: A die: its value and colour
        const std::string die = roll.colours[d] == 2 ? FillIn(Translate("Review", "%1 grey"), {value})
                                                     //: A die: its value and colour
                                                     : FillIn(Translate("Review", "%1 teal"), {value});
        text = d == 0 ? die : FillIn(Translate("Moves", "%1, %2"), {text, die});
    }
    return text;
}

bool Made(const TurnRecord& turn, int roll, HandCategory category) {
    const RollRecord& dice = turn.rolls[roll - 1];
    const std::array<int, kDice> values{dice.values[0], dice.values[1], dice.values[2],
                                        dice.values[3], dice.values[4]};
    const std::array<int, kDice> colours{dice.colours[0], dice.colours[1], dice.colours[2],
                                         dice.colours[3], dice.colours[4]};
    return JudgeHand(category, values, colours, turn.target);
}

std::string Did(const ReviewedDecision& d, const TurnRecord& turn) {
    if (d.made.IsRoll())
        return d.made.marks == 0 ? Translate("Review", "Rolled again with no die marked")
                                 //: %1 is "die 2", "dice 1 and 3" or "all five dice"
                                 : FillIn(Translate("Review", "Rolled %1 again"), {DieList(d.made.marks)});
    const bool accepted = turn.acceptedAfter == d.roll && d.roll < 3;
    const bool made = Made(turn, d.roll, d.made.claim);
    //: What the player did; %1 is a category button's caption
    const char* move = accepted ? made ? QT_TRANSLATE_NOOP("Review", "Accepted and claimed \"%1\"")
                                       : QT_TRANSLATE_NOOP("Review", "Accepted and claimed \"%1\" (a double bogey)")
                       : made ? QT_TRANSLATE_NOOP("Review", "Claimed \"%1\"")
                              : QT_TRANSLATE_NOOP("Review", "Claimed \"%1\" (a double bogey)");
    return FillIn(Translate("Review", move), {ButtonCaption(d.made.claim, turn.target)});
}

std::string Best(const ReviewedDecision& d, const TurnRecord& turn) {
    if (d.best.IsRoll()) return RollMove(d.best.marks);
    return ClaimMove(d.roll >= 3, Made(turn, d.roll, d.best.claim), ButtonCaption(d.best.claim, turn.target));
}

}  // namespace

std::string ReviewSummary(const PlayerReview& p) {
    //: %1 is a player's name, %2 a number of strokes ("2.50 strokes"), %3 a number of holes ("18 holes")
    std::string text = FillIn(Translate("Review", "%1: %2 lost against perfect play in %3."),
                              {p.name, Strokes(p.lost), Holes(p.holesPlayed)}) + "\n";
    double expected = p.expectedAtStart;
    if (p.holesPlayed < kHoles) {
        const int left = kHoles - p.holesPlayed;
        //: %1 and %2 are signed numbers, %3 a number of holes ("9 holes"), %4 a signed number, %5 the number of holes left
        text += FillIn(Translate("Review", "Expected at the start: %1 over par. Scored: %2 over par in %3, with %4 expected for the %5 left."),
                       {Fixed(p.expectedAtStart, true), Signed(p.scoredOverPar), Holes(p.holesPlayed),
                        Fixed(p.expectedLeft, true), std::to_string(left)}) + "\n";
        expected -= p.expectedLeft;
    } else {
        //: %1 and %2 are signed numbers
        text += FillIn(Translate("Review", "Expected at the start: %1 over par. Scored: %2 over par."),
                       {Fixed(p.expectedAtStart, true), Signed(p.scoredOverPar)}) + "\n";
    }
    const double dice = p.scoredOverPar - expected - p.lost;
    //: %1 is a number with two decimals, %2 a signed one
    text += FillIn(Translate("Review", "Of the difference, %1 came from play and %2 from the dice."),
                   {Fixed(p.lost, false), Fixed(dice, true)}) + "\n";
    return text;
}

std::string ReviewTurns(const PlayerReview& p) {
    std::string text;
    for (const ReviewedTurn& t : p.turns) {
        const TurnRecord& turn = t.turn;
        //: A hole's score that equals its par, in "Scored 4 (par)"
        const std::string overPar = turn.score == turn.par ? Translate("Review", "par") : Signed(turn.score - turn.par);
        //: %1 a hole's number, %2 its par, %3 strokes lost ("0.50 strokes"), %4 the score, %5 "par" or a signed number, %6 a category button's caption
        const char* line = turn.made ? QT_TRANSLATE_NOOP("Review", "Hole %1 (par %2): %3 lost. Scored %4 (%5) with \"%6\".")
                                     : QT_TRANSLATE_NOOP("Review", "Hole %1 (par %2): %3 lost. Scored %4 (%5) with \"%6\", missed.");
        text += FillIn(Translate("Review", line),
                       {std::to_string(turn.hole), std::to_string(turn.par), Strokes(t.lost),
                        std::to_string(turn.score), overPar, ButtonCaption(turn.claim, turn.target)}) + "\n";
        for (const ReviewedDecision& d : t.decisions) {
            //: %1 is the roll's number, %2 the dice ("3 grey, 5 teal, ...")
            text += "  " + FillIn(Translate("Review", "Roll %1: %2."), {std::to_string(d.roll), DiceText(turn.rolls[d.roll - 1])}) + "\n";
            if (d.lost < 0.005 && d.best.marks == d.made.marks && d.best.claim == d.made.claim)
                //: %1 is what the player did
                text += "    " + FillIn(Translate("Review", "%1. Best."), {Did(d, turn)}) + "\n";
            else
                //: %1 is what the player did, %2 the best move, %3 strokes ("0.50 strokes")
                text += "    " + FillIn(Translate("Review", "%1. Best: %2, which would have saved %3."),
                                        {Did(d, turn), Best(d, turn), Strokes(d.lost)}) + "\n";
        }
        text += "\n";
    }
    return text;
}

}  // namespace teeroll
