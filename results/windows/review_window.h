// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game review: for each player, on a tab of their own, the strokes lost against perfect
// play and every finished turn, costliest first.

#include <QDialog>

#include "engine/effects.h"
#include "engine/game.h"
#include "engine/game_review.h"

namespace teeroll {

class ReviewWindow : public QDialog {
    Q_OBJECT
public:
    ReviewWindow(const GameReview& review, QWidget* parent);
};

// The Game menu's "Review Game..." item: a message when the table is missing, else the
// window, modal, until "OK" closes it.
void OpenGameReview(const MoveRecord& moves, const GameState& state, const StrategyTable& table, Effects& effects,
                    QWidget* parent);

}  // namespace teeroll
