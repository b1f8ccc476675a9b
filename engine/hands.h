// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eighteen poker-hand categories and their rules.

#include <array>
#include <string>

#include "engine/game_state.h"

namespace teeroll {

// 1 to 18, in the order of the category buttons Command1 to Command18.
using HandCategory = int;

enum Category : HandCategory {
    kOnes = 1, kTwos, kThrees, kFours, kFives, kSixes,
    kOnePair, kTwoPair, kFlush, kLowStraight, kHighStraight,
    kFullHouse, kMixedHouse, kChance, kThreeKind, kFourKind, kFiveKind, kRoyalFlush,
};

// The button caption of each category; Command14's changes with the chance target.
std::string CategoryCaption(HandCategory category);
// The message shown when a claimed hand is missed.
std::string MissMessage(HandCategory category);

// True when the dice make the category. Judges an ordered copy: the claim never reads the
// dice again, so ordering in place would change nothing anyone sees.
bool JudgeHand(HandCategory category, const Dice& dice, int chanceRoll);

// The same judgement on plain arrays (values 1-6, colours 1-2), for hot loops.
bool JudgeHand(HandCategory category, const std::array<int, 5>& values,
               const std::array<int, 5>& colours, int chanceRoll);

}  // namespace teeroll
