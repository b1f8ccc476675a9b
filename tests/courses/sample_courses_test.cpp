// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "courses/course_file.h"

namespace teeroll {
namespace {

namespace fs = std::filesystem;

// Reads a whole file as raw bytes, with no line-end translation, so the comparisons below are byte
// for byte.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SampleCourses, ThreeRealisticEighteenHoleCoursesInTheWrittenFormat) {
    std::set<std::string> names;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(TEEROLL_SAMPLE_COURSES_DIR)) {
        if (entry.path().extension() != ".gpf") continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        CourseReadResult read = ReadCourseFile(entry.path().string());
        ASSERT_TRUE(read.course) << read.error;
        const Course& course = *read.course;
        EXPECT_FALSE(course.CourseName.empty());
        names.insert(course.CourseName);
        // Each sample must already be in the exact text FormatCourseText produces for its own
        // contents, so reading it and writing it back changes nothing.
        EXPECT_EQ(Bytes(entry.path()), FormatCourseText(course));

        int front = 0, back = 0;
        for (int hole = 1; hole <= kHoles; ++hole) {
            const int par = course.CoursePar[hole], yards = course.CourseYards[hole];
            EXPECT_GE(par, 3) << "hole " << hole;
            EXPECT_LE(par, 5) << "hole " << hole;
            // Short par 3s to long par 5s, each par in its own usual band.
            const int shortest[] = {100, 290, 470}, longest[] = {250, 480, 600};
            // The tables are indexed by par minus 3, so a par 4 hole must measure 290 to 480
            // yards; the guard keeps a par already reported out of range from indexing past them.
            if (par >= 3 && par <= 5) {
                EXPECT_GE(yards, shortest[par - 3]) << "hole " << hole;
                EXPECT_LE(yards, longest[par - 3]) << "hole " << hole;
            }
            (hole <= 9 ? front : back) += par;
        }
        // A total of 70 to 72 with at least 34 on each nine allows, for example, 34 out and 36
        // back.
        EXPECT_GE(front + back, 70);
        EXPECT_LE(front + back, 72);
        EXPECT_GE(front, 34);
        EXPECT_GE(back, 34);

        // Each sample must also have an identical copy in the runtime folder.
        const fs::path placed = fs::path(TEEROLL_RUNTIME_DIR) / entry.path().filename();
        EXPECT_EQ(Bytes(placed), Bytes(entry.path())) << "not beside the program: " << placed;
    }
    // Three files with three distinct names, so no sample repeats another under a new file name.
    EXPECT_EQ(files, 3);
    EXPECT_EQ(names.size(), 3u);
}

}  // namespace
}  // namespace teeroll
