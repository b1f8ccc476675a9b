// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Course files (.gpf): the course's name and the par and yards of its eighteen holes, and
// the path of the best-scores file that belongs to a course file.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_state.h"

namespace teeroll {

struct Course {
    std::string CourseName;
    OneBased<Int16, 21> CoursePar;  // 1-18 holes; 19-21 (nine-hole sums, total) left to the caller
    OneBased<Int16, kHoles> CourseYards;
    bool operator==(const Course&) const = default;
};

struct CourseReadResult {
    std::optional<Course> course;  // set on success
    std::string error;             // otherwise, a reason a person can read
};

// A course file is 19 short lines; anything much larger is no course and is refused
// before it is read into memory.
inline constexpr std::size_t kCourseFileLimit = 64 * 1024;

// Reads field by field: a comma and a line end both end a field, whatever line it is on.
// A number field that is not a number reads as 0; a file that ends before the yards of
// hole 18, or a number outside -32768..32767, is an error. Trailing data is ignored, and so
// is a UTF-8 byte-order mark before the name.
CourseReadResult ReadCourseFile(const std::string& path);

// The reader's work on text already in memory. `source` names it in error texts.
CourseReadResult ParseCourseText(std::string_view text, const std::string& source);

// What the course editor lets a player type; a course outside it was not made as a course.
inline constexpr Int16 kMinPar = 3, kMaxPar = 9, kMinYards = 1, kMaxYards = 999;

// Empty when the course is one the editor could have made: pars and yards in their ranges
// and a name without control characters; else a reason a person can read. The reader takes
// any number, so that a damaged file reads; this is what keeps it from being played.
std::string UnplayableReason(const Course& course, const std::string& source);

// Empty on success, else a reason a person can read. The file is replaced whole or not at
// all. The name is written as it is; one holding a double quote does not read back whole.
std::string WriteCourseFile(const std::string& path, const Course& course);

// The exact bytes WriteCourseFile writes: the quoted name, then "par,yards" for every
// hole, each line ending in CR LF.
std::string FormatCourseText(const Course& course);

// The file's name up to its first "." followed by ".dat", in the course file's folder
// ("Pine Lake No. 2.gpf" gives "Pine Lake No.dat"). Dots in folder names are not looked
// at. A name without a "." gets ".dat" added.
std::string BestScoresFileFor(const std::string& courseFilePath);

}  // namespace teeroll
