// The toolbar's course editor, best scores and help buttons; their windows are built apart.

#include "ui/main_window.h"

namespace teeroll {

void MainWindow::OpenCourseEditor() {}

void MainWindow::OpenBestScores() {}

void MainWindow::ShowHelp() {}

}  // namespace teeroll
