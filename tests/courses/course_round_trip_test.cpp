// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

#include "courses/course_file.h"
#include "tests/courses/temp_folder.h"

namespace teeroll {
namespace {

// Any byte but the double quote and the line-end characters.
std::string RandomName(std::mt19937& random) {
    // Names run from 0 to 40 bytes long, so the empty name is tried too.
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string name;
    // n is drawn once and a rejected byte adds nothing, so the loop keeps drawing until the name
    // is exactly n bytes long.
    for (int n = length(random); static_cast<int>(name.size()) < n;) {
        char c = static_cast<char>(byte(random));
        if (c != '"' && c != '\r' && c != '\n') name += c;
    }
    return name;
}

Int16 RandomValue(std::mt19937& random) {
    constexpr int kMin = std::numeric_limits<Int16>::min();
    constexpr int kMax = std::numeric_limits<Int16>::max();
    // Extremes and small values come up often, the rest of the range now and then.
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0: return static_cast<Int16>(std::uniform_int_distribution<int>(0, 1)(random) ? kMin : kMax);
        case 1: return static_cast<Int16>(std::uniform_int_distribution<int>(-10, 10)(random));
        // Choices 2 and 3 both land here, so half of all values come from the whole Int16 range.
        default: return static_cast<Int16>(std::uniform_int_distribution<int>(kMin, kMax)(random));
    }
}

TEST(CourseRoundTrip, AnyCourseWithoutQuotesOrLineBreaksInItsNameReadsBackAsWritten) {
    testing::TempFolder folder;
    const std::string path = folder.File("course.gpf");
    // A fixed seed makes every run try the same 500 courses, so a failing round can be replayed.
    std::mt19937 random(20240611);
    for (int round = 0; round < 500; ++round) {
        Course course;
        course.CourseName = RandomName(random);
        for (int hole = 1; hole <= kHoles; ++hole) {
            course.CoursePar[hole] = RandomValue(random);
            course.CourseYards[hole] = RandomValue(random);
        }
        // The same path is overwritten each round; an empty string from WriteCourseFile means
        // success, and any other text is shown as the failure.
        ASSERT_EQ(WriteCourseFile(path, course), "");
        CourseReadResult read = ReadCourseFile(path);
        ASSERT_TRUE(read.course) << "round " << round << ": " << read.error;
        ASSERT_EQ(*read.course, course) << "round " << round << ", name [" << course.CourseName << "]";
    }
}

}  // namespace
}  // namespace teeroll
