#include "ui/help/show_help.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/help/help_window.h"
#include "kit/data_folders.h"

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
    const QString programDir = QCoreApplication::applicationDirPath();
    places.programDir = programDir.toStdString();
    const QString dataDir = InstalledDataFolder(programDir);
    if (QFileInfo(dataDir).isDir()) places.dataDir = dataDir.toStdString();
    if (qEnvironmentVariableIsSet("PATH")) places.pathValue = qgetenv("PATH").toStdString();
    return places;
}

void ShowHelp(GameState& state, QWidget* owner) { ShowHelp(state, owner, HelpPlaces::OfThisProgram()); }

void ShowHelp(GameState& state, QWidget* owner, const HelpPlaces& places) {
    if (!FindHelpFile(state, places.programDir, places.pathValue, places.list, places.dataDir)) {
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
