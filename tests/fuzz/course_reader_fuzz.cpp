// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes: the reader gives a course or a reason, never both; a course whose name the
// writer can hold reads back unchanged from what the writer makes of it.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "courses/course_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace teeroll;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CourseReadResult read = ParseCourseText(text, "fuzz.gpf");
    if (read.course.has_value() == !read.error.empty()) std::abort();
    if (!read.course) return 0;

    const Course& course = *read.course;
    if (course.CourseName.find_first_of("\"\r\n") != std::string::npos) return 0;
    CourseReadResult again = ParseCourseText(FormatCourseText(course), "again.gpf");
    if (!again.course || !(*again.course == course)) std::abort();
    return 0;
}
