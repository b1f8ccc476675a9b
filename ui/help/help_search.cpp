// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_search.h"

#include <algorithm>
#include <filesystem>

namespace teeroll {
namespace {

constexpr char kPathSeparator = ':';
constexpr char kDirSeparator = '/';

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNameAnyCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

std::string AsFolder(std::string_view dir) {
    std::string d(dir);
    if (d.empty() || d.back() != kDirSeparator) d += kDirSeparator;
    return d;
}

// The help file's name as the folder holds it. A folder that has it in two spellings
// gives the exact one, else the first in name order, so the choice never depends on
// the order of the listing.
std::optional<std::string> HelpFileIn(const std::string& folder, const ListFiles& list) {
    std::vector<std::string> names = list(folder);
    std::sort(names.begin(), names.end());
    std::optional<std::string> found;
    for (const std::string& name : names) {
        if (name == kHelpFileName) return name;
        if (!found && SameNameAnyCase(name, kHelpFileName)) found = name;
    }
    return found;
}

}  // namespace

std::vector<std::string> ListFilesOnDisk(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return names;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored)) names.push_back(it->path().filename().string());
        if (error) break;
    }
    return names;
}

std::optional<std::string> SearchHelpFile(std::string_view programDir, std::optional<std::string_view> pathValue,
                                          const ListFiles& list, std::optional<std::string_view> dataDir) {
    std::string d = AsFolder(programDir);
    if (auto name = HelpFileIn(d, list)) return d + *name;
    if (dataDir) {
        d = AsFolder(*dataDir);
        if (auto name = HelpFileIn(d, list)) return d + *name;
    }

    if (!pathValue || pathValue->empty()) return std::nullopt;
    std::string rest(*pathValue);
    if (rest.back() != kPathSeparator) rest += kPathSeparator;
    // Every entry ends with a separator now, so the last one is searched too; an empty
    // entry is the root folder.
    for (std::size_t p = rest.find(kPathSeparator); p != std::string::npos; p = rest.find(kPathSeparator)) {
        d = AsFolder(std::string_view(rest).substr(0, p));
        if (auto name = HelpFileIn(d, list)) return d + *name;
        rest.erase(0, p + 1);
    }
    return std::nullopt;
}

bool FindHelpFile(GameState& state, std::string_view programDir, std::optional<std::string_view> pathValue,
                  const ListFiles& list, std::optional<std::string_view> dataDir) {
    const auto found = SearchHelpFile(programDir, pathValue, list, dataDir);
    if (!found) return false;
    state.HelpFilePath = *found;
    state.HelpFileName = *found;
    return true;
}

}  // namespace teeroll
