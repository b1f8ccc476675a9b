// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The End of Game window (Form5): the results of the game just finished, the games won
// this run, the record of every total in the course's best scores, and "New Game" as the
// only way out.

#include <QDialog>
#include <QString>
#include <string>

#include "results/end_of_game_results.h"

namespace teeroll {

class EndOfGameWindow : public QDialog {
    Q_OBJECT
public:
    // Shows the results the game's end worked out; a best-scores record that failed is told
    // in a box over the window once it shows.
    EndOfGameWindow(const GameEnding& ending, QWidget* parent);

    const EndOfGameResults& Results() const { return ending_.results; }
    const std::string& RecordError() const { return ending_.recordError; }

signals:
    // "New Game" was pressed (a joined player's "Close"); the window closes after it.
    void leaving();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void NewGameClicked();

    GameEnding ending_;
    bool errorTold_ = false;
    bool leaving_ = false;
};

}  // namespace teeroll
