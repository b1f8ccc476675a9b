#include "ui/help/show_help.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/help/help_window.h"

namespace teeroll {
namespace {

constexpr const char* kTitle = "Teeroll Help not available";
constexpr const char* kText =
    "Teeroll.HLP not found in your path.\r\n\r\n"
    "Windows searches your PATH environment variable for help files, "
    "so you need to copy Teeroll.HLP to a directory included in your "
    "PATH if you wish to obtain help while running TEEROLL.";

}  // namespace

HelpPlaces HelpPlaces::OfThisProgram() {
    HelpPlaces places;
    places.programDir = QCoreApplication::applicationDirPath().toStdString();
    if (qEnvironmentVariableIsSet("PATH")) places.pathValue = qgetenv("PATH").toStdString();
    return places;
}

void ShowHelp(GameState& state, QWidget* owner) { ShowHelp(state, owner, HelpPlaces::OfThisProgram()); }

void ShowHelp(GameState& state, QWidget* owner, const HelpPlaces& places) {
    if (!FindHelpFile(state, places.programDir, places.pathValue, places.list)) {
        QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kTitle), QString::fromLatin1(kText), QMessageBox::Ok,
                        owner);
        box.setObjectName(QStringLiteral("MessageBox"));
        box.exec();
        return;
    }
    HelpWindow window(QString::fromStdString(state.HelpFilePath), owner);
    window.exec();
}

}  // namespace teeroll
