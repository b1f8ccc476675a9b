// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "courses/course_file.h"

namespace teeroll {
namespace {

TEST(BestScoresFileFor, CutsTheFileNameAtItsFirstDot) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"LAKES.GPF", "LAKES.dat"},
        {"Pine Lake No. 2.gpf", "Pine Lake No.dat"},
        {"lakes.v2.gpf", "lakes.dat"},
        {"Lakeside.gpf", "Lakeside.dat"},
        // A dot in a folder name must not send the scores into another folder.
        {"/home/golf.v2/LAKES.GPF", "/home/golf.v2/LAKES.dat"},
        {"golf.v2/Pine Lake No. 2.gpf", "golf.v2/Pine Lake No.dat"},
        {"./LAKES.GPF", "./LAKES.dat"},
        {"../courses/LAKES.GPF", "../courses/LAKES.dat"},
        // No dot in the file's name: the extension is added.
        {"LAKES", "LAKES.dat"},
        {"golf.v2/LAKES", "golf.v2/LAKES.dat"},
        {".gpf", ".dat"},
    };
    for (const auto& [course, scores] : cases) {
        EXPECT_EQ(BestScoresFileFor(course), scores) << course;
    }
}

}  // namespace
}  // namespace teeroll
