// SPDX-License-Identifier: GPL-3.0-or-later
#include "courses/editor/course_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/course_editor/key_cases.h"

namespace teeroll::testing {
namespace {

// Tests for the course entry editor's rules: which keys a par or yards box lets through, the edit
// rule that must agree with that key filter, how box text becomes a stored Int16, which
// missing-field message the whole-entry check picks, and the suffix added to a chosen save name.
// The key test and the edit test both walk the shared table kKeyCases, so any row added there is
// checked against KeyPasses and EditPasses alike. Each failing expectation prints the box, text,
// selection and key so the row can be found.
TEST(CourseEntryKeys, FilterDecidesByTheTextTheKeyWouldMake) {
    for (const KeyCase& c : kKeyCases) {
        EXPECT_EQ(KeyPasses(c.box, c.text, c.selectionStart, c.selectionLength, c.key), c.passes)
            << (c.box == kPar ? "par" : "yards") << " \"" << c.text << "\" " << c.selectionStart << "+"
            << c.selectionLength << " key '" << c.key << "'";
    }
}

TEST(CourseEntryKeys, AnyEditFollowsTheKeyFiltersRule) {
    // A typed character is one edit among others: the edit rule must agree with the filter.
    for (const KeyCase& c : kKeyCases) {
        // Backspace rows are checked only by the key filter above; this loop covers keys that put
        // a character into the text.
        if (c.key == '\b') continue;
        // The text the box would hold once the key replaces the selection, e.g. "385" with
        // selection 1+1 and key '0' becomes "305".
        const std::string after = TextAfterKey(c.text, c.selectionStart, c.selectionLength, c.key);
        EXPECT_EQ(EditPasses(c.box, c.text, after), c.passes) << "\"" << c.text << "\" -> \"" << after << "\"";
    }
    struct EditCase {
        HoleBoxKind box;
        const char* before;
        const char* after;
        bool passes;
    };
    // These rows expect yards text to pass when empty or all digits with a value of 1 to 999,
    // leading zeros allowed ("0385"), and "0", "1000", a sign, a blank, a point, letters or a
    // number too big for any integer to fail; par passes a single "7" but not "10" or "45".
    const std::vector<EditCase> edits = {
        {kYards, "100", "00", true},   // Delete on the 1
        {kYards, "385", "", true},     // cut everything
        {kYards, "385", "35", true},
        {kYards, "", "250", true},     // pasted
        {kYards, "", "0385", true},
        {kYards, "", "1000", false},
        {kYards, "", "12a", false},
        {kYards, "", " 12", false},
        {kYards, "", "-5", false},
        {kYards, "", "0", false},
        {kYards, "", "99999999999999999999", false},
        {kYards, "12", "1.5", false},
        {kPar, "4", "45", false},
        {kPar, "", "7", true},
        {kPar, "", "10", false},
        {kPar, "4", "4", true},  // nothing changed
    };
    // Edits that cannot come from one key, such as cuts, pastes and Delete, go straight to
    // EditPasses.
    for (const EditCase& e : edits)
        EXPECT_EQ(EditPasses(e.box, e.before, e.after), e.passes) << "\"" << e.before << "\" -> \"" << e.after << "\"";
}

TEST(CourseEntryStore, ReadsTheLeadingNumberRoundingHalvesToEven) {
    // StoredValue skips leading blanks and reads only the leading number, so "12x" gives 12 and
    // text with no number gives 0. An exact half rounds to the even neighbour ("2.5" to 2, "3.5"
    // to 4, "-2.5" to -2), while "2.51" rounds up to 3. Values past the Int16 range are clamped to
    // 32767 or -32768.
    const std::vector<std::pair<const char*, Int16>> cases = {
        {"", 0},     {"abc", 0},   {"4", 4},        {"0385", 385},  {"00", 0},       {" 12", 12},
        {"2.5", 2},  {"3.5", 4},   {"2.51", 3},     {"12x", 12},    {"-3", -3},      {"-2.5", -2},
        {"99999", 32767},          {"-99999", -32768},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StoredValue(text), value) << "\"" << text << "\"";
}

// Par and Yards are indexed from 1 to kHoles here; every hole gets par 4 and 350 yards so the
// entry passes CheckCourseEntry and each test breaks one field.
CourseEntry FullEntry() {
    CourseEntry entry;
    for (int hole = 1; hole <= kHoles; ++hole) {
        entry.Par[hole] = 4;
        entry.Yards[hole] = 350;
    }
    return entry;
}

TEST(CourseEntryChecks, ParIsCheckedBeforeYards) {
    EXPECT_EQ(CheckCourseEntry(FullEntry()), std::nullopt);

    CourseEntry noPar = FullEntry();
    noPar.Par[18] = 0;
    EXPECT_EQ(CheckCourseEntry(noPar), ParMissingMessage());

    // Yards are missing on hole 1 and par on hole 10, yet the par message wins: all pars are
    // checked before any yards, whatever the hole order.
    CourseEntry both = FullEntry();
    both.Yards[1] = 0;
    both.Par[10] = 0;
    EXPECT_EQ(CheckCourseEntry(both), ParMissingMessage());

    CourseEntry noYards = FullEntry();
    noYards.Yards[9] = 0;
    EXPECT_EQ(CheckCourseEntry(noYards), YardsMissingMessage());
}

// Paragraphs are split by a blank line written as "\r\n\r\n".
TEST(CourseEntryChecks, MessagesReadAsThreeParagraphs) {
    EXPECT_EQ(ParMissingMessage().Text,
              "Unable to create a New Course file.\r\n\r\n"
              "Missing Holes Par information. You must fill in the specifications for ALL Holes before "
              "continuing.\r\n\r\n"
              "This information can be found on your scorecard.");
    EXPECT_EQ(ParMissingMessage().Title, "Holes Par Error!");
    EXPECT_EQ(YardsMissingMessage().Text,
              "Unable to create a New Course file.\r\n\r\n"
              "Missing yardage information. You must fill in the specifications for ALL Holes before "
              "continuing.\r\n\r\n"
              "This information can be found on your scorecard.");
    EXPECT_EQ(YardsMissingMessage().Title, "Yardage Error!");
}

TEST(CourseSaveName, GetsTheCourseSuffixUnlessItEndsInIt) {
    // The ".gpf" check ignores case and looks only at the very end of the path, so ".gpf.bak" and
    // ".txt" still get the suffix, and a dot in a folder name does not count.
    const std::pair<std::string, std::string> cases[] = {
        {"/g/Lakes", "/g/Lakes.gpf"},
        {"/g/Lakes.gpf", "/g/Lakes.gpf"},
        {"/g/LAKES.GPF", "/g/LAKES.GPF"},
        {"/g/Lakes.Gpf", "/g/Lakes.Gpf"},
        {"/g/Pine Lake No. 2", "/g/Pine Lake No. 2.gpf"},
        {"/g/Lakes.gpf.bak", "/g/Lakes.gpf.bak.gpf"},
        {"/g/Lakes.txt", "/g/Lakes.txt.gpf"},
        {"/g.v2/gpf", "/g.v2/gpf.gpf"},
    };
    for (const auto& [chosen, written] : cases) EXPECT_EQ(WithCourseSuffix(chosen), written) << chosen;
}

}  // namespace
}  // namespace teeroll::testing
