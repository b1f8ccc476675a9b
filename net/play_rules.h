// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host's side of a joined player's move, and the mirror's side of the host's state:
// shared by the window and the headless player so both judge a move the same way.

#include <QString>

#include "engine/game.h"
#include "net/protocol.h"

namespace teeroll::net {

// Empty when `seat` may make `action` now, else the reason it may not, in plain words.
QString Refusal(const GameState& state, int seat, const Action& action);

// Calls the engine's entry point for an action already allowed.
void Apply(Game& game, const Action& action);

// What a joined window needs of the host's game after a step.
Snapshot TakeSnapshot(const Game& game);

// Makes a mirror's game show the host's: the state and display, and the turn in the move
// record. The mirror's own settings (sounds, help) stay.
void MirrorSnapshot(Game& mirror, const Snapshot& snapshot);

// The game was started and every turn has been claimed.
bool GameOver(const GameState& state);

}  // namespace teeroll::net
