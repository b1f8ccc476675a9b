// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/show_help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "ui/help/help_window.h"
#include "kit/data_folders.h"
#include "kit/languages.h"

namespace teeroll {
namespace {

// Exists only so that tr() translates the messages below under the context "Help".
struct Help {
    Q_DECLARE_TR_FUNCTIONS(Help)
};

}  // namespace

QString HelpInLanguage(const QString& englishFile, const QString& language) {
    // With no language, the English file is returned without looking at the disk.
    if (language.isEmpty()) return englishFile;
    const QFileInfo english(englishFile);
    const QDir folder = english.dir();
    // Teeroll_de.HLP beside Teeroll.HLP, in the same spelling; else the language without its country.
    for (const QString& name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        // For "/h/Teeroll.HLP" and "pt_BR", this tries "/h/Teeroll_pt_BR.HLP" and then
        // "/h/Teeroll_pt.HLP". For "de", both tries use the same name. The base name drops only
        // the last suffix.
        const QString file = english.completeBaseName() + QLatin1Char('_') + name + QLatin1Char('.') + english.suffix();
        if (QFileInfo(folder.filePath(file)).isFile()) return folder.filePath(file);
    }
    // Neither translated file exists as a regular file, so the English one is used.
    return englishFile;
}

namespace {

}  // namespace

HelpPlaces HelpPlaces::OfThisProgram() {
    HelpPlaces places;
    const QString programDir = QCoreApplication::applicationDirPath();
    places.programDir = programDir.toStdString();
    const QString dataDir = InstalledDataFolder(programDir);
    // The data folder is offered only when it exists as a directory.
    if (QFileInfo(dataDir).isDir()) places.dataDir = dataDir.toStdString();
    // Leaving pathValue empty when PATH is unset keeps that case apart from a PATH that is set but
    // empty.
    if (qEnvironmentVariableIsSet("PATH")) places.pathValue = qgetenv("PATH").toStdString();
    return places;
}

void ShowHelp(GameState& state, QWidget* owner, const QString& section) {
    ShowHelp(state, owner, HelpPlaces::OfThisProgram(), section);
}

void ShowHelp(GameState& state, QWidget* owner, const HelpPlaces& places, const QString& section) {
    // The help file is searched for again at every call. The path shown below is read from
    // state.HelpFilePath as the search leaves it.
    if (!FindHelpFile(state, places.programDir, places.pathValue, places.list, places.dataDir)) {
        QMessageBox box(QMessageBox::Warning, Help::tr("Teeroll Help not available"),
                        Help::tr("Teeroll.HLP not found in your path.") + QStringLiteral("\r\n\r\n") +
                            Help::tr("Windows searches your PATH environment variable for help files, "
                                     "so you need to copy Teeroll.HLP to a directory included in your "
                                     "PATH if you wish to obtain help while running TEEROLL."),
                        QMessageBox::Ok, owner);
        box.setObjectName(QStringLiteral("MessageBox"));
        box.exec();
        return;
    }
    // The language is looked up at each opening, so a translated file placed beside the English
    // one is used from the next press on.
    HelpWindow window(HelpInLanguage(QString::fromStdString(state.HelpFilePath), CurrentLanguage()), owner, section);
    window.exec();
}

}  // namespace teeroll
