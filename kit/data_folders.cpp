// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/data_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace teeroll {
namespace {

// Empty until SetDataFolder is called.
QString& DataFolder() {
    static QString folder;
    return folder;
}

// Both cases are listed, since matching file names may be case-sensitive.
const QStringList kCourseFiles{QStringLiteral("*.gpf"), QStringLiteral("*.GPF")};

}  // namespace

QString InstalledDataFolder(const QString& programDir) {
    return QDir::cleanPath(programDir + QStringLiteral("/" TEEROLL_DATA_RELDIR));
}

// Examples: a writable build with no installed folder uses programDir for both; with an installed
// folder, work is playerFolder and data is installed; a read-only program folder with none gives
// playerFolder and programDir.
Folders ChooseFolders(const QString& programDir, const QString& playerFolder) {
    const QString installed = InstalledDataFolder(programDir);
    const bool isInstalled = QFileInfo(installed).isDir();
    if (!isInstalled && QFileInfo(programDir).isWritable()) return {programDir, programDir};
    return {playerFolder, isInstalled ? installed : programDir};
}

bool PrepareWorkFolder(const Folders& folders) {
    QDir work(folders.work);
    // mkpath also creates missing parents and succeeds when the folder already exists.
    if (!work.mkpath(QStringLiteral("."))) return false;
    // Any course file already present stops the copy, so the player's courses are never
    // overwritten.
    if (!work.entryList(kCourseFiles, QDir::Files).isEmpty()) return true;
    const QDir data(folders.data);
    for (const QString& name : data.entryList(kCourseFiles, QDir::Files)) {
        const QString copy = work.filePath(name);
        // The copy is the player's: it may be written even when the original may not.
        if (QFile::copy(data.filePath(name), copy))
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return true;
}

void SetDataFolder(const QString& folder) { DataFolder() = folder; }

QString DataFile(const QString& name) {
    // An empty folder leaves the name bare, relative to the current directory.
    return DataFolder().isEmpty() ? name : QDir(DataFolder()).filePath(name);
}

}  // namespace teeroll
