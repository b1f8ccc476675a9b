// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the program reads its own data (sounds, help, strategy table) and where it keeps
// the player's files (courses, best scores). A build keeps both in the program's folder;
// an installed copy reads <prefix>/share/teeroll and writes in the player's data folder,
// never under the prefix.

#include <QString>

namespace teeroll {

struct Folders {
    QString work;  // the working folder: course and best-scores files
    QString data;  // the program's own files, read only
};

// <program folder>/../share/teeroll, whether it exists or not.
QString InstalledDataFolder(const QString& programDir);

// The program's folder serves for both while it can be written and no installed data sits
// beside it (a build); otherwise the player's folder is the working folder and the data
// is read from the installed folder, or the program's when there is none.
Folders ChooseFolders(const QString& programDir, const QString& playerFolder);

// Creates the working folder when missing and copies the sample courses of the data
// folder into it when it holds no course file. False when it cannot be created.
bool PrepareWorkFolder(const Folders& folders);

// The data folder for this run; empty, the default, reads from the working folder.
void SetDataFolder(const QString& folder);
// A data file's name as the program opens it: bare while the data is in the working
// folder, else within the data folder.
QString DataFile(const QString& name);

}  // namespace teeroll
