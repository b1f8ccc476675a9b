// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_text.h"

#include "engine/local_text.h"

#include <cmath>
#include <vector>

#include "engine/number_text.h"

namespace teeroll {

std::string ButtonCaption(HandCategory category, int target) {
    //: The chance button's caption once the turn's target is drawn; %1 is the target after a blank, as in " 17"
    if (category == kChance) return FillIn(Translate("Hands", "Roll %1"), {NumberText(target)});
    return CategoryCaption(category);
}

std::string DieList(int marks) {
    std::vector<int> dice;
    for (int d = 0; d < kDice; ++d)
        if (marks & (1 << d)) dice.push_back(d + 1);
    //: Part of a move in the Hint and the review: "roll all five dice again"
    if (dice.size() == kDice) return Translate("Moves", "all five dice");
    //: Part of a move: "roll die 2 again"; %1 is the die's number
    if (dice.size() == 1) return FillIn(Translate("Moves", "die %1"), {std::to_string(dice[0])});
    std::string first = std::to_string(dice[0]);
    for (std::size_t i = 1; i + 1 < dice.size(); ++i)
        //: Joins die numbers in a list: "1, 3"
        first = FillIn(Translate("Moves", "%1, %2"), {first, std::to_string(dice[i])});
    //: Part of a move: "roll dice 1, 3 and 4 again"; %1 is one number or a list, %2 the last number
    return FillIn(Translate("Moves", "dice %1 and %2"), {first, std::to_string(dice.back())});
}

std::string RollMove(int marks) {
    //: A move in the Hint and the review, within a sentence
    if (marks == 0) return Translate("Moves", "roll again with no die marked");
    //: A move; %1 is "die 2", "dice 1 and 3" or "all five dice"
    return FillIn(Translate("Moves", "roll %1 again"), {DieList(marks)});
}

std::string ClaimMove(bool alreadyAccepted, bool made, const std::string& caption) {
    //: Moves in the Hint and the review; %1 is a category button's caption
    const char* move = alreadyAccepted ? made ? QT_TRANSLATE_NOOP("Moves", "claim \"%1\"")
                                              : QT_TRANSLATE_NOOP("Moves", "claim \"%1\" (a double bogey)")
                       : made ? QT_TRANSLATE_NOOP("Moves", "accept and claim \"%1\"")
                              : QT_TRANSLATE_NOOP("Moves", "accept and claim \"%1\" (a double bogey)");
    return FillIn(Translate("Moves", move), {caption});
}

std::string Fixed(double value, bool sign) {
    if (RoundsToHundredths(value, 0)) value = 0;
    return DecimalText(value, 2, sign);
}

bool RoundsToHundredths(double value, int hundredths) { return std::lround(value * 100) == hundredths; }

}  // namespace teeroll
