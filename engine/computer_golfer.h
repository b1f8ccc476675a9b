// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A computer golfer plays a turn one step at a time through the same entry points as a
// person's clicks, so every rule, message and sound is a person's.

#include <functional>
#include <optional>

#include "engine/game.h"
#include "engine/solver/policy.h"

namespace teeroll {

enum class ComputerStep { None, Rolled, Marked, Accepted, Claimed };

// The computer's strength at a seat; none for a person.
std::optional<Strength> SeatStrength(const GameState& state, int seat);

// A game is in progress and the seat whose turn it is belongs to the computer.
bool ComputerToPlay(const GameState& state);

// Every seat in play belongs to the computer: nobody at the screen plays the game.
bool ComputersOnly(const GameState& state);

// One step of the current player's turn: the roll, the marking of the dice to throw again
// (all of them in one step), Accept, the claim. The turn is over after Claimed; None when
// there was nothing to do.
ComputerStep PlayComputerStep(Game& game, const StrategyTable& table, Strength strength);

// The same with any way of choosing the move once the dice stand.
using MoveChooser = std::function<Choice(const GameState&)>;
ComputerStep PlayStep(Game& game, const MoveChooser& choose);

// The whole turn of the current player, step after step.
void PlayComputerTurn(Game& game, const StrategyTable& table, Strength strength);

}  // namespace teeroll
