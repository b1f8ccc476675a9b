// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course files of a folder, by their names as stored: a name that is not valid UTF-8
// must still open, so it is kept as its bytes.

#include <string>
#include <vector>

namespace teeroll {

// The files (or links to files) of `folder` whose names end in ".gpf" in any case, sorted
// by name without regard to case. Empty when the folder cannot be read.
std::vector<std::string> ListCourseFiles(const std::string& folder);

}  // namespace teeroll
