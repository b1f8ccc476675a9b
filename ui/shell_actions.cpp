// The toolbar's course editor, best scores and help buttons; their windows are built apart.

#include "ui/main_window.h"

#include "courses/editor/course_editor.h"
#include "engine/hint.h"
#include "engine/solver/strategy_table.h"
#include "results/windows/best_scores_window.h"
#include "ui/help/show_help.h"
#include "ui/kit/data_folders.h"

#include <QFile>

namespace teeroll {

void MainWindow::OpenCourseEditor() { teeroll::OpenCourseEditor(effects_, this); }

void MainWindow::OpenBestScores() { teeroll::OpenBestScores(game_.State(), effects_, this); }

void MainWindow::ShowHelp() { teeroll::ShowHelp(game_.State(), this); }

void MainWindow::ShowHint() {
    if (!strategy_) {
        // A missing or damaged table leaves an empty one, and the hint says it cannot help.
        StrategyReadResult read =
            ReadStrategyTable(QFile::encodeName(DataFile(QString::fromLatin1(kStrategyFileName))).toStdString());
        strategy_ = std::make_unique<StrategyTable>(read.table ? std::move(*read.table) : StrategyTable{});
    }
    std::string text = HintText(game_.State(), *strategy_);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    effects_.ShowMessage(text, MessageIcon::Information, "Hint");
}

}  // namespace teeroll
