// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words for moves, shared by the Hint and the game review.

#include <string>

#include "engine/hands.h"

namespace teeroll {

// A category as its button reads; the chance button shows the turn's target.
std::string ButtonCaption(HandCategory category, int target);

// The dice of a mark set (bit d - 1 for die d): "die 2", "dice 1, 3 and 4", "all five dice".
std::string DieList(int marks);

// A move as the Hint and the review advise it: "roll dice 1 and 3 again", "roll again with no
// die marked", "accept and claim "Flush" (a double bogey)".
std::string RollMove(int marks);
std::string ClaimMove(bool alreadyAccepted, bool made, const std::string& caption);

// A number with two decimals in the player's form, with a sign when asked; never "-0.00".
std::string Fixed(double value, bool sign);
// The value as Fixed writes it is `hundredths` / 100: 1.00 is said "1.00 stroke".
bool RoundsToHundredths(double value, int hundredths);

}  // namespace teeroll
