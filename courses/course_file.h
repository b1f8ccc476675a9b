#pragma once
// Course files (.gpf): the course's name and the par and yards of its eighteen holes, and
// the path of the best-scores file that belongs to a course file.

#include <optional>
#include <string>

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

CourseReadResult ReadCourseFile(const std::string& path);

// Empty on success, else a reason a person can read.
std::string WriteCourseFile(const std::string& path, const Course& course);

std::string BestScoresFileFor(const std::string& courseFilePath);

}  // namespace teeroll
