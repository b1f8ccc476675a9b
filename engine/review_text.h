// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game review in words, one text per player, for a read-only text view.

#include <string>

#include "engine/game_review.h"

namespace teeroll {

// What the player lost in total, their expectation at the start against what they scored.
std::string ReviewSummary(const PlayerReview& player);

// Every finished turn, costliest first: the dice of each roll, what the player did, the best
// move and what it would have saved. Lines end with "\n".
std::string ReviewTurns(const PlayerReview& player);

}  // namespace teeroll
