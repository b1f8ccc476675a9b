// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the help file is: the program's folder first, then the installed data folder of
// an installed copy, then each entry of PATH in order.
// The search is a plain function of its inputs so that every case can be tried without
// touching the real environment.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"

namespace teeroll {

// The name looked for; letter case does not matter.
inline constexpr std::string_view kHelpFileName = "Teeroll.HLP";

// The names of the files in a folder; none when it cannot be read.
using ListFiles = std::function<std::vector<std::string>(const std::string& folder)>;

// The regular files of a folder on disk (symbolic links to files included).
std::vector<std::string> ListFilesOnDisk(const std::string& folder);

// The path of the first help file found: a folder as given, a "/" added when it does
// not end in one, and the file's name as the folder holds it. `pathValue` is PATH's
// value, nothing when PATH is not set; `dataDir` the installed data folder, if any.
std::optional<std::string> SearchHelpFile(std::string_view programDir, std::optional<std::string_view> pathValue,
                                          const ListFiles& list,
                                          std::optional<std::string_view> dataDir = std::nullopt);

// Searches and, on success, makes the found file the program's help file
// (HelpFilePath and HelpFileName). A failed search leaves both as they were.
bool FindHelpFile(GameState& state, std::string_view programDir, std::optional<std::string_view> pathValue,
                  const ListFiles& list, std::optional<std::string_view> dataDir = std::nullopt);

}  // namespace teeroll
