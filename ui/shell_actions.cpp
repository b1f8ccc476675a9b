// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's course editor, best scores and help buttons; their windows are built apart.

#include "ui/main_window.h"

#include <QFile>
#include <QKeySequence>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "courses/editor/course_editor.h"
#include "engine/computer_golfer.h"
#include "engine/hint.h"
#include "engine/solver/strategy_table.h"
#include "setup/new_game_setup.h"
#include "results/windows/best_scores_window.h"
#include "results/windows/review_window.h"
#include "setup/new_game_dialog.h"
#include "ui/help/shortcuts_window.h"
#include "ui/help/show_help.h"
#include "kit/classic_widgets.h"
#include "kit/data_folders.h"

namespace teeroll {
namespace {

QString Key(Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

}  // namespace

void MainWindow::OpenCourseEditor() { teeroll::OpenCourseEditor(effects_, this); }

void MainWindow::OpenBestScores() { teeroll::OpenBestScores(controller_.Live().State(), effects_, this); }

void MainWindow::ShowHelp() { teeroll::ShowHelp(controller_.Live().State(), this); }

void MainWindow::ShowShortcuts() {
    // The dialogs are built unseen just to read their keys: nothing is listed by hand.
    NewGameDialog newGame(this, controller_.Live(), effects_);
    CourseEditor editor(effects_, this);
    // F1 works in every dialog, the modal ones too; the main window's is its Help menu item.
    const QVector<KeyEntry> help = {{Key(Qt::Key_F1), tr("Open the help about this window")}};
    const QVector<KeyGroup> groups = {
        //: A group of the Keyboard Shortcuts window
        {tr("Main window"), KeysOf(*this)},
        {newGame.windowTitle(), KeysOf(newGame) + help},
        {editor.windowTitle(), KeysOf(editor) + help},
        //: A group of the Keyboard Shortcuts window
        {tr("Every window"),
         //: Key names as the keyboard shows them
         {{tr("Tab, Shift+Tab"), tr("Move to the next or the previous control")},
          //: The space bar's key name
          {tr("Space"), tr("Press the button that has the focus")},
          //: The Escape key's name
          {tr("Esc"), tr("Close a message box or a dialog without changing anything (not End of Game)")},
          help.front()}},
        // The claim list is a menu: the keys of every list, shown here as nowhere else.
        {tr("Claim a Hand"),
         {{Key(Qt::Key_Up) + QStringLiteral(", ") + Key(Qt::Key_Down), tr("Go to the next or the previous hand")},
          {Key(Qt::Key_Return), tr("Stand the dice and claim the hand")},
          {tr("Esc"), tr("Close the list without claiming")}}},
    };
    ShortcutsWindow window(groups, this);
    window.exec();
}

const StrategyTable& MainWindow::Strategy() {
    if (!strategy_) {
        // A missing or damaged table leaves an empty one: the hint and review say they cannot
        // help, and the computer golfers play by their rule of thumb.
        StrategyReadResult read =
            ReadStrategyTable(QFile::encodeName(DataFile(QString::fromLatin1(kStrategyFileName))).toStdString());
        strategy_ = std::make_unique<StrategyTable>(read.table ? std::move(*read.table) : StrategyTable{});
        strategyError_ = read.error;
    }
    return *strategy_;
}

void MainWindow::SayIfStrategyMissing() {
    if (strategyMissingSaid_) return;
    const GameState& s = controller_.Live().State();
    bool needsTable = false;
    for (int seat = 1; seat <= kSeats; ++seat) {
        const std::optional<Strength> strength = SeatStrength(s, seat);
        if (!s.PlayerNames[seat].empty() && (strength == Strength::Club || strength == Strength::Pro))
            needsTable = true;
    }
    if (!needsTable || Strategy().Loaded()) return;
    strategyMissingSaid_ = true;
    //: %1 is why; %2, %3 and %4 are the computer golfers' names ("CPU Club", "CPU Pro", "CPU Casual")
    const std::string text = tr("The computer golfers cannot read their strategy table: %1.\n\n%2 and %3 play by rule of thumb instead, as %4 does.")
                                 .arg(QString::fromStdString(strategyError_),
                                      QString::fromStdString(ComputerName(static_cast<Int16>(Strength::Club))),
                                      QString::fromStdString(ComputerName(static_cast<Int16>(Strength::Pro))),
                                      QString::fromStdString(ComputerName(static_cast<Int16>(Strength::Casual))))
                                 .toStdString();
    ShowMessageBox(this, text, MessageIcon::Exclamation, "Teeroll", -1);
}

void MainWindow::ShowHint() {
    std::string text = HintText(controller_.Shown().State(), Strategy());
    while (!text.empty() && text.back() == '\n') text.pop_back();

    Render();
    QMessageBox box(QMessageBox::Information, tr("Hint"), QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("MessageBox"));
    PrepareMessageBox(box);
    box.adjustSize();
    // Centred over the window, it would hide the dice it talks about: it opens below the
    // tees instead, on the screen.
    const QPoint teesBottom = tees_[0]->mapToGlobal(QPoint(0, tees_[0]->height()));
    const QRect frame = frameGeometry();
    const int frameExtra = 40;  // title bar and borders the box gains once it is a window
    QPoint at(frame.center().x() - box.width() / 2, teesBottom.y() + 8);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - box.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - box.height() - frameExtra)));
    }
    box.move(at);
    box.exec();
}

void MainWindow::ShowGameReview() {
    // The game in progress once it has a turn played, else the last finished game.
    const Game& game = controller_.Live();
    if (game.Moves().AnyTurnPlayed())
        OpenGameReview(game.Moves(), game.State(), Strategy(), effects_, this);
    else if (controller_.FinishedMoves().AnyTurnPlayed())
        OpenGameReview(controller_.FinishedMoves(), controller_.FinishedState(), Strategy(), effects_, this);
}

}  // namespace teeroll
