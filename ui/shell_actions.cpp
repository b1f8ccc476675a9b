// The toolbar's course editor, best scores and help buttons; their windows are built apart.

#include "ui/main_window.h"

#include "courses/editor/course_editor.h"
#include "engine/hint.h"
#include "engine/solver/strategy_table.h"
#include "results/windows/best_scores_window.h"
#include "ui/help/show_help.h"

namespace teeroll {

void MainWindow::OpenCourseEditor() { teeroll::OpenCourseEditor(effects_, this); }

void MainWindow::OpenBestScores() { teeroll::OpenBestScores(game_.State(), effects_, this); }

void MainWindow::ShowHelp() { teeroll::ShowHelp(game_.State(), this); }

void MainWindow::ShowHint() {
    std::string text = HintText(game_.State(), Strategy());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    effects_.ShowMessage(text, MessageIcon::Information, "Hint");
}

}  // namespace teeroll
