// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for the main window's pictures, cells and buttons, which show
// little or nothing in text.

#include <QString>

#include "engine/display.h"

namespace teeroll {

// "Die 3: 5, grey", "Die 3: not rolled"; whether it is marked is its checked state.
QString SpokenDie(int die, StoreImage image);
// The golf ball's stage: "For the birdie", "For the par", "For the bogey", or "Golf ball".
QString SpokenBall(BallPicture ball);
// A scorecard cell by its row and column: "Ann, hole 3: 5", "Ann, total: 38", a skin won
// adding "skin won"; `row` is the player's name or "Par".
QString SpokenCell(const QString& row, int index, const ScorecardCell& cell);
}  // namespace teeroll
