#pragma once
// The End of Game window (Form5): the results of the game just finished, the games won
// this run, the record of every total in the course's best scores, and "New Game" as the
// only way out.

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "engine/effects.h"
#include "engine/game.h"
#include "results/windows/end_of_game_results.h"

namespace teeroll {

// The End of Game of a network game: every screen says whether the dice were verified, and
// at a joined player's screen the host's game is only shown, its scores recorded by the host.
struct NetworkEnd {
    bool joined = false;  // the button closes the window; no game starts and nothing is recorded
    QString diceCheck;    // in plain words, under the results
};

class EndOfGameWindow : public QDialog {
    Q_OBJECT
public:
    // Does the whole opening: placing, the results, GamesWon and the best-scores record.
    // A record that failed is told through `effects` once the window shows.
    EndOfGameWindow(Game& game, Effects& effects, QWidget* parent, const NetworkEnd* network = nullptr);

    const EndOfGameResults& Results() const { return results_; }
    // Empty when the scores were recorded.
    const std::string& RecordError() const { return recordError_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void NewGameClicked();

    Game& game_;
    Effects& effects_;
    EndOfGameResults results_;
    std::string recordError_;
    bool errorTold_ = false;
    bool leaving_ = false;
    bool joined_ = false;
    QString diceCheck_;
};

// Opens the window modally and returns once "New Game" has started the next game.
// `refreshMain` shows the main window's display again after the dice were blanked.
void OpenEndOfGame(Game& game, Effects& effects, QWidget* parent,
                   const std::function<void()>& refreshMain = {}, const NetworkEnd* network = nullptr);

}  // namespace teeroll
