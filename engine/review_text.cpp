#include "engine/review_text.h"

#include "engine/move_text.h"

namespace teeroll {
namespace {

std::string Strokes(double value) { return Fixed(value, false) + (Fixed(value, false) == "1.00" ? " stroke" : " strokes"); }

std::string Holes(int count) { return std::to_string(count) + (count == 1 ? " hole" : " holes"); }

std::string Signed(int value) { return value > 0 ? "+" + std::to_string(value) : std::to_string(value); }

// The dice as a screen reader names them on the main window.
std::string DiceText(const RollRecord& roll) {
    std::string text;
    for (int d = 0; d < kDice; ++d) {
        if (d > 0) text += ", ";
        text += std::to_string(roll.values[d]) + (roll.colours[d] == 2 ? " grey" : " teal");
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

std::string Claimed(const TurnRecord& turn, int roll, HandCategory category) {
    std::string text = "\"" + ButtonCaption(category, turn.target) + "\"";
    if (!Made(turn, roll, category)) text += " (a double bogey)";
    return text;
}

std::string Did(const ReviewedDecision& d, const TurnRecord& turn) {
    if (d.made.IsRoll())
        return d.made.marks == 0 ? "Rolled again with no die marked"
                                 : "Rolled " + DieList(d.made.marks) + " again";
    const bool accepted = turn.acceptedAfter == d.roll && d.roll < 3;
    return (accepted ? "Accepted and claimed " : "Claimed ") + Claimed(turn, d.roll, d.made.claim);
}

std::string Best(const ReviewedDecision& d, const TurnRecord& turn) {
    if (d.best.IsRoll())
        return d.best.marks == 0 ? "roll again with no die marked"
                                 : "roll " + DieList(d.best.marks) + " again";
    return (d.roll < 3 ? "accept and claim " : "claim ") + Claimed(turn, d.roll, d.best.claim);
}

}  // namespace

std::string ReviewSummary(const PlayerReview& p) {
    std::string text = p.name + ": " + Strokes(p.lost) + " lost against perfect play in " +
                       Holes(p.holesPlayed) + ".\n";
    text += "Expected at the start: " + Fixed(p.expectedAtStart, true) + " over par. Scored: " +
            Signed(p.scoredOverPar) + " over par";
    double expected = p.expectedAtStart;
    if (p.holesPlayed < kHoles) {
        const int left = kHoles - p.holesPlayed;
        text += " in " + Holes(p.holesPlayed) + ", with " + Fixed(p.expectedLeft, true) +
                " expected for the " + std::to_string(left) + " left";
        expected -= p.expectedLeft;
    }
    text += ".\n";
    const double dice = p.scoredOverPar - expected - p.lost;
    text += "Of the difference, " + Fixed(p.lost, false) + " came from play and " +
            Fixed(dice, true) + " from the dice.\n";
    return text;
}

std::string ReviewTurns(const PlayerReview& p) {
    std::string text;
    for (const ReviewedTurn& t : p.turns) {
        const TurnRecord& turn = t.turn;
        text += "Hole " + std::to_string(turn.hole) + " (par " + std::to_string(turn.par) +
                "): " + Strokes(t.lost) + " lost. Scored " + std::to_string(turn.score) + " (" +
                (turn.score == turn.par ? "par" : Signed(turn.score - turn.par)) + ") with \"" + ButtonCaption(turn.claim, turn.target) +
                "\"" + (turn.made ? "" : ", missed") + ".\n";
        for (const ReviewedDecision& d : t.decisions) {
            text += "  Roll " + std::to_string(d.roll) + ": " + DiceText(turn.rolls[d.roll - 1]) + ".\n";
            text += "    " + Did(d, turn) + ". ";
            if (d.lost < 0.005 && d.best.marks == d.made.marks && d.best.claim == d.made.claim)
                text += "Best.\n";
            else
                text += "Best: " + Best(d, turn) + ", which would have saved " + Strokes(d.lost) + ".\n";
        }
        text += "\n";
    }
    return text;
}

}  // namespace teeroll
