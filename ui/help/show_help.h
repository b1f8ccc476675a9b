// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolbar's Help button: the help file is looked for afresh at every press and shown
// in the help window, or a message says where it has to be copied.

#include <optional>
#include <string>

#include <QString>

#include "engine/game_state.h"
#include "ui/help/help_search.h"

class QWidget;

namespace teeroll {

// The places searched and how a folder is listed.
struct HelpPlaces {
    std::string programDir;
    std::optional<std::string> dataDir;    // the installed data folder, when there is one
    std::optional<std::string> pathValue;  // nothing when PATH is not set
    ListFiles list = ListFilesOnDisk;

    // The program's own folder, the installed data folder beside it, the PATH of the
    // environment, the disk.
    static HelpPlaces OfThisProgram();
};

// The help file in `language` ("de", "pt_BR"): Teeroll_de.HLP beside the English file found,
// else the English one.
QString HelpInLanguage(const QString& englishFile, const QString& language);

// Opened at `section` of the file (an anchor's name: "start", "editor"), else at its top.
void ShowHelp(GameState& state, QWidget* owner, const QString& section = {});
void ShowHelp(GameState& state, QWidget* owner, const HelpPlaces& places, const QString& section = {});

}  // namespace teeroll
