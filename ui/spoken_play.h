// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of the play as it happens, the computer's steps as a
// person's: each roll, each mark, Accept, a claim and its result, skins, whose turn it is.
// Worked out by comparing the game after each handled event with the game before.

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

#include "engine/game.h"

namespace teeroll {

// A category as spoken: the captions' abbreviations written out ("Low Straight",
// "3 of a Kind"), the chance category with its target ("Chance Roll of 17").
QString SpokenCategory(HandCategory category, int target);

// The score a claim of `category` would write now, as the claim list offers it:
// "Full House: made, par, 4 strokes", "Flush: not made, double bogey, 6 strokes".
QString SpokenClaimChoice(const GameState& state, HandCategory category);

// The state of play on demand: hole, par, yards, whose turn, rolls left, the dice and
// marks, the chance target, and the player's score so far.
QString SpokenState(const Game& game);

class PlayNarrator {
public:
    // The announcements for what changed since the last call, in the order they happened;
    // dice stood by the claim list are no news when not `tellStand`.
    QStringList Changes(const Game& game, bool tellStand = true);

private:
    struct Seen {
        std::size_t turns = 0;  // turns recorded
        int rolls = 0;          // rolls of the last turn
        int accepted = 0;
        bool claimed = false;
        int hole = 0, player = 0;
        std::array<int, kDice> marks{};
        std::array<int, kSeats> skinHoles{};
    };
    Seen seen_;
};

}  // namespace teeroll
