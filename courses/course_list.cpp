// SPDX-License-Identifier: GPL-3.0-or-later
#include "courses/course_list.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace teeroll {
namespace {

// Only ASCII letters are lowered; every other byte, such as a byte of a UTF-8 name, is left as it
// is.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool EndsInCourseSuffix(std::string_view name) {
    constexpr std::string_view kSuffix = ".gpf";
    if (name.size() < kSuffix.size()) return false;
    const std::string_view end = name.substr(name.size() - kSuffix.size());
    // The last four characters are lowered and matched against the lower-case suffix, so
    // "Lake.GPF" is listed.
    return std::equal(end.begin(), end.end(), kSuffix.begin(), [](char a, char b) { return Lower(a) == b; });
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [](char x, char y) { return Lower(x) < Lower(y); });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [](char x, char y) { return Lower(x) < Lower(y); });
    // Names equal but for case, such as "a.gpf" and "A.gpf", fall back to byte order, putting
    // "A.gpf" first, so the order never depends on the order read.
    return less || (!greater && a < b);
}

}  // namespace

std::vector<std::string> ListCourseFiles(const std::string& folder) {
    std::vector<std::string> names;
    // The directory is closed on every return.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (!EndsInCourseSuffix(name)) continue;
        struct stat info {};
        // stat follows links, so a link to a file is kept; a folder named "x.gpf", or an entry
        // stat fails on, is skipped.
        if (::stat((folder + "/" + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(name);
    }
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

}  // namespace teeroll
