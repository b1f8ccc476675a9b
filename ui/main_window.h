#pragma once
// The main window (Form1): scorecard, category buttons, dice on the golf hole, the roll
// and Accept buttons, toolbar and menus. The engine writes MainDisplay; Render() copies it
// into the widgets after every handled event.

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "engine/game.h"
#include "ui/qt_effects.h"

class QAction;
class QActionGroup;
class QMenuBar;
class QLabel;
class QPushButton;
class QFrame;

namespace teeroll {

class PictureButton;
class PictureView;
class StrategyTable;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(RandomSource& random, QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& GameEngine() { return game_; }
    Effects& GameEffects() { return effects_; }

    // Copies what the engine shows into the widgets.
    void Render();

    // Opens the End of Game window; set by the results windows. Nothing happens while unset.
    std::function<void()> onEndOfGame;

    // Event handlers; keys and clicks both come here.
    void RollClicked();
    void AcceptClicked();
    void DieClicked(int die);
    void CategoryClicked(int category);
    void ToolbarClicked(int position);
    void OpenNewGame();
    void ShowAbout();

    // Filled by the course editor, best scores and help (shell_actions.cpp).
    void OpenCourseEditor();
    void OpenBestScores();
    void ShowHelp();
    // The best move for the dice in play, from the solved strategy table.
    void ShowHint();

    // Sets the zoom of every window (View menu) and keeps this one on the screen.
    void SetWindowZoom(double zoom);
    // The largest zoom step at which this window fits in 85 % of `available` (pixels).
    static double StartupZoom(QSize available);

private:
    void BuildToolbar(QWidget* canvas);
    void SetToolbarPictures();
    void BuildMenus();
    void BuildViewMenu(QMenuBar& bar);
    void BuildUpperArea(QWidget* canvas);
    void BuildScorecard(QWidget* canvas);
    void BuildKeys();
    // Runs one handler, then shows its outcome.
    void Handle(const std::function<void()>& handler);

    QtEffects effects_;
    Game game_;
    std::unique_ptr<StrategyTable> strategy_;  // read at the first hint, not at start-up

    QFrame* toolbar_ = nullptr;
    QAction* soundsItem_ = nullptr;
    QActionGroup* zoomItems_ = nullptr;
    QString lastTurn_;  // announced to screen readers
    QLabel* hacker_ = nullptr;
    QLabel* rollNum_ = nullptr;
    QLabel* dieTotal_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* holeNum_ = nullptr;
    QLabel* distance_ = nullptr;
    QLabel* course_ = nullptr;
    PictureView* picture2_ = nullptr;
    QPushButton* rollButton_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    std::array<PictureButton*, kDice> dice_{};
    std::array<PictureView*, kDice> tees_{};
    std::array<QPushButton*, kCategories> commands_{};
    std::array<QLabel*, kSeats> players_{};
    std::array<QLabel*, 21> holePar_{};
    std::array<std::array<QLabel*, 21>, kSeats> golfer_{};
};

}  // namespace teeroll
