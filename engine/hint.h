// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text the Hint menu item shows during a turn.

#include <string>

#include "engine/game_state.h"
#include "engine/solver/strategy_table.h"

namespace teeroll {

// For the current player's dice: the best move (the dice to roll again, by die number, or
// the category to accept and claim, by its caption), the expected strokes over par for the
// rest of the game under best play, and what the second-best move would cost. Before the
// turn's first roll it asks for a roll. In a skins game of two or more players the move is
// the one played for the skins, with the skins at stake and what it costs in strokes.
// Reads the state only; lines end with "\n".
std::string HintText(const GameState& state, const StrategyTable& table);

}  // namespace teeroll
