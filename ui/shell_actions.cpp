// The toolbar's course editor, best scores and help buttons; their windows are built apart.

#include "ui/main_window.h"

#include "courses/editor/course_editor.h"
#include "engine/hint.h"
#include "engine/solver/strategy_table.h"
#include "results/windows/best_scores_window.h"
#include "results/windows/review_window.h"
#include "ui/help/show_help.h"

namespace teeroll {

void MainWindow::OpenCourseEditor() { teeroll::OpenCourseEditor(effects_, this); }

void MainWindow::OpenBestScores() { teeroll::OpenBestScores(game_.State(), effects_, this); }

void MainWindow::ShowHelp() { teeroll::ShowHelp(game_.State(), this); }

const StrategyTable& MainWindow::Strategy() {
    if (!strategy_) {
        // A missing or damaged table leaves an empty one, and the hint and review say they
        // cannot help.
        StrategyReadResult read = ReadStrategyTable(kStrategyFileName);
        strategy_ = std::make_unique<StrategyTable>(read.table ? std::move(*read.table) : StrategyTable{});
    }
    return *strategy_;
}

void MainWindow::ShowHint() {
    std::string text = HintText(game_.State(), Strategy());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    effects_.ShowMessage(text, MessageIcon::Information, "Hint");
}

void MainWindow::ShowGameReview() {
    // The item is disabled until then; a call from elsewhere gets the same answer.
    if (!game_.Moves().AnyTurnPlayed()) return;
    OpenGameReview(game_, Strategy(), effects_, this);
}

}  // namespace teeroll
