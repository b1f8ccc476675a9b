// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Best Scores window (Form3): the ten best totals of the current course on a green
// picture of dice and a golf ball on a tee.

#include <QDialog>

#include "engine/effects.h"
#include "engine/game_state.h"
#include "results/windows/best_scores_view.h"

class QSvgRenderer;

namespace teeroll {

class BestScoresWindow : public QDialog {
    Q_OBJECT
public:
    BestScoresWindow(const BestScoresView& view, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* background_;
};

// The toolbar's best-scores button: a message when there is nothing to show, else the
// window, modal, until its "OK" closes it.
void OpenBestScores(GameState& state, Effects& effects, QWidget* parent);

}  // namespace teeroll
