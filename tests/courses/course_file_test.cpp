// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "courses/course_file.h"
#include "tests/courses/temp_folder.h"

namespace teeroll {
namespace {

using testing::TempFolder;

// Tests for reading and writing course files, whose text is a quoted name followed by one
// "par,yards" line per hole with CRLF line ends. Lakeside builds the reference course from kPar
// and kYards, and Holes renders the same numbers as text with chosen separators, so each case can
// splice or cut that text and compare the result against a Lakeside course. CourseFileTest gives
// every test its own TempFolder, and ReadText writes "course.gpf" there before reading it back.
// The reader is checked to take fields one by one whatever the layout, and to report short files,
// out-of-range numbers, unopenable paths and oversized files as errors naming the field and the
// path. Writes are checked to fail on bad paths and, through FullDisk, to leave an old file whole
// when the disk fills part-way.
constexpr std::array<int, kHoles> kPar = {4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 4, 3, 5, 4, 3, 4, 4, 5};
constexpr std::array<int, kHoles> kYards = {385, 160, 512, 401, 366, 142, 420, 533, 398,
                                            377, 415, 188, 560, 350, 171, 402, 389, 541};

// kPar and kYards are zero-based while course holes run from 1, hence the hole - 1; the name
// parameter lets a test vary only the name.
Course Lakeside(std::string name = "Lakeside") {
    Course course;
    course.CourseName = std::move(name);
    for (int hole = 1; hole <= kHoles; ++hole) {
        course.CoursePar[hole] = static_cast<Int16>(kPar[hole - 1]);
        course.CourseYards[hole] = static_cast<Int16>(kYards[hole - 1]);
    }
    return course;
}

// The Lakeside holes as text: `pairSeparator` between par and yards, `holeSeparator`
// after each hole.
std::string Holes(std::string_view pairSeparator, std::string_view holeSeparator) {
    // With "," and "\r\n" each hole adds text such as "4,385\r\n"; holes 1 and 2 are 7 characters
    // each, which is why the tests use substr(7) to drop hole 1 and substr(14) to drop both.
    std::string text;
    for (int i = 0; i < kHoles; ++i) {
        text += std::to_string(kPar[i]);
        text += pairSeparator;
        text += std::to_string(kYards[i]);
        text += holeSeparator;
    }
    return text;
}

class CourseFileTest : public ::testing::Test {
protected:
    // Every call writes the same file name, replacing whatever an earlier call wrote.
    CourseReadResult ReadText(std::string_view text) {
        folder.Write("course.gpf", text);
        return ReadCourseFile(folder.File("course.gpf"));
    }
    TempFolder folder;
};

TEST_F(CourseFileTest, WritesQuotedNameAndOneHoleALineWithCrLf) {
    Course course = Lakeside();
    // A negative par and both Int16 limits must be written as plain signed decimals, as the last
    // two lines of the expected text show.
    course.CoursePar[18] = -3;
    course.CourseYards[18] = -32768;
    course.CourseYards[17] = 32767;
    ASSERT_EQ(WriteCourseFile(folder.File("Lakeside.gpf"), course), "");
    EXPECT_EQ(folder.Read("Lakeside.gpf"),
              "\"Lakeside\"\r\n4,385\r\n3,160\r\n5,512\r\n4,401\r\n4,366\r\n3,142\r\n4,420\r\n"
              "5,533\r\n4,398\r\n4,377\r\n4,415\r\n3,188\r\n5,560\r\n4,350\r\n3,171\r\n4,402\r\n"
              "4,32767\r\n-3,-32768\r\n");
}

TEST_F(CourseFileTest, WritingReplacesALongerFile) {
    // The new text is far shorter than 5000 bytes; the expectation proves the old tail is not left
    // behind.
    folder.Write("c.gpf", std::string(5000, 'x'));
    ASSERT_EQ(WriteCourseFile(folder.File("c.gpf"), Lakeside()), "");
    EXPECT_EQ(folder.Read("c.gpf"), "\"Lakeside\"\r\n" + Holes(",", "\r\n"));
}

TEST_F(CourseFileTest, NamesReadBackAsWritten) {
    // Blanks at either end, commas, an empty name and non-ASCII letters must all survive a round
    // trip because the name sits inside quotes.
    for (std::string name : {"", "  Pine Lake  ", "Smith, Jones and Co", ",", " ", "Café Ü"}) {
        SCOPED_TRACE("name [" + name + "]");
        ASSERT_EQ(WriteCourseFile(folder.File("c.gpf"), Lakeside(name)), "");
        CourseReadResult read = ReadCourseFile(folder.File("c.gpf"));
        ASSERT_TRUE(read.course) << read.error;
        EXPECT_EQ(*read.course, Lakeside(name));
    }
}

TEST_F(CourseFileTest, NameWithAQuoteEndsThereButTheHolesStillRead) {
    ASSERT_EQ(WriteCourseFile(folder.File("c.gpf"), Lakeside("The \"Old\" Course")), "");
    CourseReadResult read = ReadCourseFile(folder.File("c.gpf"));
    ASSERT_TRUE(read.course) << read.error;
    // Reading closes the name at its first inner quote, leaving "The ", and the 36 hole numbers
    // still come out as written.
    EXPECT_EQ(*read.course, Lakeside("The "));
}

struct LayoutCase {
    const char* label;
    std::string text;
    Course expected;
};

TEST_F(CourseFileTest, ReadsFieldByFieldWhateverTheLayout) {
    // Expected courses for the cases below: a par or yards field that is not a whole number reads
    // as 0, not as an error.
    Course parZero = Lakeside();
    parZero.CoursePar[1] = 0;
    Course yardsZero = Lakeside();
    yardsZero.CourseYards[18] = 0;
    Course signs = Lakeside();
    signs.CoursePar[1] = -7;
    signs.CourseYards[1] = 32767;
    signs.CoursePar[2] = -32768;
    // Replaces the first two holes (14 characters) with signed text, including a leading '+', and
    // keeps holes 3 to 18; the assertion checks that the splice lines up.
    std::string signedHoles = "-7,+32767\r\n-32768,160\r\n" + Holes(",", "\r\n").substr(14);
    ASSERT_EQ(signedHoles.substr(0, 30), "-7,+32767\r\n-32768,160\r\n5,512\r\n");

    // Each case changes only separators, blanks, line ends, extra data or one bad field, and every
    // one must read without an error.
    const std::vector<LayoutCase> cases = {
        {"standard", "\"Lakeside\"\r\n" + Holes(",", "\r\n"), Lakeside()},
        {"36 numbers on one line", "\"Lakeside\"\r\n" + Holes(",", ","), Lakeside()},
        {"everything on one line", "\"Lakeside\"," + Holes(",", ","), Lakeside()},
        {"LF line ends", "\"Lakeside\"\n" + Holes(",", "\n"), Lakeside()},
        {"CR line ends", "\"Lakeside\"\r" + Holes(",", "\r"), Lakeside()},
        {"one number a line", "\"Lakeside\"\r\n" + Holes("\r\n", "\r\n"), Lakeside()},
        {"blanks around fields", "  \"Lakeside\"  \r\n" + Holes(" , ", " \r\n\r\n  "), Lakeside()},
        {"blanks between numbers", "\"Lakeside\"\r\n" + Holes(" ", "\t"), Lakeside()},
        {"line ends before the name", "\r\n\r\n \"Lakeside\"\r\n" + Holes(",", "\r\n"), Lakeside()},
        {"unquoted name", "  Lakeside\r\n" + Holes(",", "\r\n"), Lakeside()},
        {"data after hole 18 ignored", "\"Lakeside\"\r\n" + Holes(",", "\r\n") + "9,9\r\njunk\"\r\n",
         Lakeside()},
        {"last line without a line end", "\"Lakeside\"\r\n" + Holes(",", "\r\n").substr(
                                              0, Holes(",", "\r\n").size() - 2),
         Lakeside()},
        {"letters as a par", "\"Lakeside\"\r\nfour,385\r\n" + Holes(",", "\r\n").substr(7),
         parZero},
        {"digits then letters as a par", "\"Lakeside\"\r\n4x,385\r\n" + Holes(",", "\r\n").substr(7),
         parZero},
        {"empty par field", "\"Lakeside\"\r\n,385\r\n" + Holes(",", "\r\n").substr(7), parZero},
        {"sign alone as a par", "\"Lakeside\"\r\n-,385\r\n" + Holes(",", "\r\n").substr(7), parZero},
        {"letters as the last yards", "\"Lakeside\"\r\n" +
                                          Holes(",", "\r\n").substr(0, Holes(",", "\r\n").size() - 5) +
                                          "abc\r\n",
         yardsZero},
        {"signs and extremes", "\"Lakeside\"\r\n" + signedHoles, signs},
        {"leading zeros", "\"Lakeside\"\r\n0004,000385\r\n" + Holes(",", "\r\n").substr(7),
         Lakeside()},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.label);
        CourseReadResult read = ReadText(c.text);
        ASSERT_TRUE(read.course) << read.error;
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(*read.course, c.expected);
    }
}

// Unquoted, the name stops at the comma, so "East" becomes the par of hole 1 (0) and every later
// number moves one field on: yards of hole 1 reads the 4 and par of hole 2 reads the 385.
TEST_F(CourseFileTest, UnquotedNameEndsAtTheCommaAndTheRestIsTheFirstPar) {
    // Field by field: what follows the comma is the next field, here a par that is no number.
    CourseReadResult read = ReadText("Lakeside,East\r\n" + Holes(",", "\r\n") + "0\r\n");
    ASSERT_TRUE(read.course) << read.error;
    EXPECT_EQ(read.course->CourseName, "Lakeside");
    EXPECT_EQ(read.course->CoursePar[1], 0);
    EXPECT_EQ(read.course->CourseYards[1], 4);
    EXPECT_EQ(read.course->CoursePar[2], 385);
}

struct ErrorCase {
    const char* label;
    std::string text;
    std::string mentions;  // the field the reason names
};

TEST_F(CourseFileTest, ShortFilesAndOutOfRangeNumbersAreErrors) {
    std::string all = Holes(",", "\r\n");
    // Cutting the last 5 characters ("541\r\n") leaves the par of hole 18 followed by a comma and
    // no yards.
    std::string upToLastYards = all.substr(0, all.size() - 5);  // ends "5,"
    ASSERT_EQ(upToLastYards.substr(upToLastYards.size() - 2), "5,");
    // An unclosed quote makes the rest of the file part of the name, so the first par is missing;
    // cutting the last 7 characters drops hole 18 whole. 32768 and -32769 lie one past the Int16
    // limits that read fine above.
    const std::vector<ErrorCase> cases = {
        {"empty file", "", "par of hole 1"},
        {"name only", "\"Lakeside\"\r\n", "par of hole 1"},
        {"unclosed name swallows the file", "\"Lakeside\r\n" + all, "par of hole 1"},
        {"seventeen holes", "\"Lakeside\"\r\n" + all.substr(0, all.size() - 7), "par of hole 18"},
        {"no last yards", "\"Lakeside\"\r\n" + upToLastYards, "yards of hole 18"},
        {"no last yards, blanks and line ends", "\"Lakeside\"\r\n" + upToLastYards + "  \r\n\r\n",
         "yards of hole 18"},
        {"par 32768", "\"Lakeside\"\r\n32768,385\r\n" + all.substr(7), "par of hole 1"},
        {"yards -32769", "\"Lakeside\"\r\n4,-32769\r\n" + all.substr(7), "yards of hole 1"},
        {"twenty digits", "\"Lakeside\"\r\n" + all.substr(0, 7) + "3,99999999999999999999\r\n" +
                              all.substr(14),
         "yards of hole 2"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.label);
        CourseReadResult read = ReadText(c.text);
        EXPECT_FALSE(read.course);
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << read.error;
        // Each reason must name the file's path as well as the field.
        EXPECT_NE(read.error.find(folder.File("course.gpf")), std::string::npos) << read.error;
    }
}

TEST_F(CourseFileTest, FileThatCannotBeOpenedIsAnError) {
    // Both a file that does not exist and a folder must fail to open, with the path in the reason.
    for (const std::string& path : {folder.File("missing.gpf"), folder.Path()}) {
        SCOPED_TRACE(path);
        CourseReadResult read = ReadCourseFile(path);
        EXPECT_FALSE(read.course);
        EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
    }
}

TEST_F(CourseFileTest, WriteFailuresAreReported) {
    // A path under a plain file, a path under a missing folder and the folder itself can none of
    // them be written as a file.
    folder.Write("plain file", "x");
    for (const std::string& path :
         {folder.File("no such folder/c.gpf"), folder.Path(), folder.File("plain file/c.gpf")}) {
        SCOPED_TRACE(path);
        std::string error = WriteCourseFile(path, Lakeside());
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

TEST_F(CourseFileTest, MissingFolderIsNamedAsTheReason) {
    const std::string path = folder.File("no such folder/c.gpf");
    const std::string error = WriteCourseFile(path, Lakeside());
    // When the parent folder is missing, the reason names that folder rather than the file.
    EXPECT_NE(error.find("the folder \"" + folder.File("no such folder") + "\" cannot be written"),
              std::string::npos)
        << error;
}

// A file size limit makes writes fail part-way, as a full disk does.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Ignoring SIGXFSZ means a write past the limit fails with an error instead of ending the
        // test process; only the soft limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The old limit and the old handler are put back when the object leaves scope, so later tests
    // can write files of any size.
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(CourseFileTest, FailedSaveLeavesTheOldFileWholeAndNoNewFile) {
    const std::string old = FormatCourseText(Lakeside("Old"));
    folder.Write("Old.gpf", old);
    const Course longer = Lakeside(std::string(200, 'L'));
    {
        // The limit is only 10 bytes above the old text, and the 200-letter name makes the new
        // text longer than that, so both saves fail part-way.
        FullDisk full(old.size() + 10);
        EXPECT_NE(WriteCourseFile(folder.File("Old.gpf"), longer), "");
        EXPECT_NE(WriteCourseFile(folder.File("New.gpf"), longer), "");
    }
    EXPECT_EQ(folder.Read("Old.gpf"), old);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        left.push_back(entry.path().filename().string());
    // Besides the unchanged old file, no partial file of any name may be left in the folder.
    EXPECT_EQ(left, std::vector<std::string>{"Old.gpf"});
    // With room again the same save goes through.
    EXPECT_EQ(WriteCourseFile(folder.File("Old.gpf"), longer), "");
    EXPECT_EQ(ReadCourseFile(folder.File("Old.gpf")).course, longer);
}

TEST_F(CourseFileTest, FileLargerThanTheLimitIsRefusedUnread) {
    const std::string course = FormatCourseText(Lakeside());
    // Trailing data is ignored, so a real course padded to the limit still reads.
    const std::string atLimit = course + std::string(kCourseFileLimit - course.size(), ' ');
    EXPECT_TRUE(ReadText(atLimit).course);
    const CourseReadResult over = ReadText(atLimit + " ");
    EXPECT_FALSE(over.course);
    EXPECT_EQ(over.error, "The course file \"" + folder.File("course.gpf") + "\" is too large.");
    // A quoted name of 8 << 20 bytes (8 MiB) in front of valid holes must also fail to read.
    EXPECT_FALSE(ReadText("\"" + std::string(8 << 20, 'N') + "\"\r\n" + Holes(",", "\r\n")).course);
}

TEST_F(CourseFileTest, ByteOrderMarkIsNoPartOfTheName) {
    // The three-byte UTF-8 byte order mark before the opening quote is skipped, so the name still
    // reads as "Lakeside".
    const CourseReadResult read = ReadText("\xEF\xBB\xBF\"Lakeside\"\r\n" + Holes(",", "\r\n"));
    ASSERT_TRUE(read.course) << read.error;
    EXPECT_EQ(*read.course, Lakeside());
}

}  // namespace
}  // namespace teeroll
