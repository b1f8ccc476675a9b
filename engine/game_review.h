// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each player lost strokes against perfect stroke play: every decision of every
// finished turn valued by the strategy table, the same values the Hint gives.

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/move_record.h"
#include "engine/solver/strategy.h"

namespace teeroll {

struct ReviewedDecision {
    int roll = 0;     // the dice stood after this roll, 1-3
    Choice made;      // a roll with the dice marked, or the claim
    Choice best;      // the made move itself when nothing was better
    double lost = 0;  // made.value - best.value
};

struct ReviewedTurn {
    TurnRecord turn;
    std::vector<ReviewedDecision> decisions;  // one per roll the turn stood on
    double lost = 0;
};

struct PlayerReview {
    int seat = 0;
    std::string name;
    double expectedAtStart = 0;  // strokes over par for the whole game before the first roll
    double expectedLeft = 0;     // for the holes still to play, from where the player stands
    int holesPlayed = 0;
    int scoredOverPar = 0;       // over the holes played
    double lost = 0;
    std::vector<ReviewedTurn> turns;  // costliest first; equal losses by hole
};

struct GameReview {
    bool tableLoaded = false;
    std::vector<PlayerReview> players;  // seats 1 to PlayerCount
};

// Reviews the finished turns of the record; names and the number of seats come from state.
GameReview ReviewGame(const MoveRecord& moves, const GameState& state, const StrategyTable& table);

}  // namespace teeroll
