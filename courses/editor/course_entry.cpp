// SPDX-License-Identifier: GPL-3.0-or-later
#include "courses/editor/course_entry.h"

#include "engine/local_text.h"

#include "courses/course_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace teeroll {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The leading number of a text: blanks, a sign, digits and a decimal fraction; 0 without one.
double LeadingNumber(std::string_view text) {
    // Reads like a lenient number parse: skips spaces and tabs, takes one optional sign, then
    // digits and an optional fraction, and stops at the first other character. For example, "
    // -12.5x" gives -12.5 and "abc" gives 0. There is no exponent form, and other whitespace is
    // not skipped.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // The sign is consumed even when no digit follows, so "-" or "+" alone reads as 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        // The scale shrinks tenfold with each fraction digit, so "7.25" gives 7 + 0.2 + 0.05.
        for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10) value += (text[i] - '0') * scale;
    }
    return negative ? -value : value;
}

bool AllDigits(std::string_view text) {
    for (char c : text)
        if (!IsDigit(c)) return false;
    // Empty text fails here, so EditPasses lets a box become empty only through IsRemoval.
    return !text.empty();
}

// True when `shorter` is `longer` with one run of characters taken out.
bool IsRemoval(std::string_view longer, std::string_view shorter) {
    // The prefix counts matching leading characters. The suffix counts matching trailing
    // characters, but only within what the prefix left of `shorter`, so the two never count the
    // same character. "1234" against "14" gives 1 + 1 = 2, a removal. "1234" against "13" gives 1
    // + 0, not a removal. Equal texts count as a removal of nothing.
    if (shorter.size() > longer.size()) return false;
    std::size_t prefix = 0;
    while (prefix < shorter.size() && longer[prefix] == shorter[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter.size() - prefix &&
           longer[longer.size() - 1 - suffix] == shorter[shorter.size() - 1 - suffix])
        ++suffix;
    return prefix + suffix == shorter.size();
}

// Builds three paragraphs separated by blank CR LF lines. Only the middle one carries the sentence
// naming what is missing.
std::string CheckText(const std::string& missing) {
    // Paragraphs apart: each one is translated whole.
    return Translate("CourseEditor", "Unable to create a New Course file.") + "\r\n\r\n" +
           //: %1 says what is missing, a whole sentence
           FillIn(Translate("CourseEditor", "%1 You must fill in the specifications for ALL Holes before continuing."), {missing}) +
           "\r\n\r\n" + Translate("CourseEditor", "This information can be found on your scorecard.");
}

}  // namespace

EditorMessage ParMissingMessage() {
    return {CheckText(Translate("CourseEditor", "Missing Holes Par information.")),
            //: A message box's title
            Translate("CourseEditor", "Holes Par Error!")};
}

EditorMessage YardsMissingMessage() {
    return {CheckText(Translate("CourseEditor", "Missing yardage information.")),
            //: A message box's title
            Translate("CourseEditor", "Yardage Error!")};
}

EditorMessage EntryHelpMessage() {
    return {Translate("CourseEditor", "Enter the par and yards as found on your scorecard. Press the TAB key between entries. "
                                      "The program will cycle through each category completely before moving on to the next."),
            //: A message box's title
            Translate("CourseEditor", "How to Enter Scorecard Data")};
}

bool ValueFits(HoleBoxKind kind, double value) {
    return kind == HoleBoxKind::Par ? value >= kMinPar && value <= kMaxPar
                                    : value >= kMinYards && value <= kMaxYards;
}

// A negative start or length is clamped to 0. The start is capped at the text's end, and the
// length at what follows the start. For example, "45" with start 1, length 5 and key '7' gives
// "47".
std::string TextAfterKey(std::string_view text, int selectionStart, int selectionLength, char key) {
    const std::size_t start = std::min<std::size_t>(static_cast<std::size_t>(std::max(selectionStart, 0)), text.size());
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(selectionLength, 0)), text.size() - start);
    std::string after(text.substr(0, start));
    after += key;
    after += text.substr(start + length);
    return after;
}

bool KeyPasses(HoleBoxKind kind, std::string_view text, int selectionStart, int selectionLength,
               char key) {
    // Backspace passes unchecked, even when what remains would not fit. Par "9" becomes an empty
    // box this way.
    if (key == '\b') return true;
    // HoleBox passes '\0' for a non-ASCII character, and it is dropped here as a non-digit.
    if (!IsDigit(key)) return false;
    // The check reads the whole resulting text. A digit typed after "99" in a yards box is judged
    // as 999, while one typed over a selection is judged on the text with the selection replaced.
    return ValueFits(kind, LeadingNumber(TextAfterKey(text, selectionStart, selectionLength, key)));
}

bool EditPasses(HoleBoxKind kind, std::string_view oldText, std::string_view newText) {
    // Deletions pass before any digit or range check. A paste such as "4a" fails on AllDigits.
    if (IsRemoval(oldText, newText)) return true;
    if (!AllDigits(newText)) return false;
    return ValueFits(kind, LeadingNumber(newText));
}

Int16 StoredValue(std::string_view text) {
    // std::nearbyint follows the current rounding mode, which defaults to nearest with ties to
    // even: "2.5" stores 2 and "3.5" stores 4.
    const double value = std::nearbyint(LeadingNumber(text));  // the default rounding: halves to even
    constexpr double kLow = std::numeric_limits<Int16>::min();
    constexpr double kHigh = std::numeric_limits<Int16>::max();
    // The value is clamped before the cast, so "99999" stores the Int16 maximum instead of
    // overflowing.
    return static_cast<Int16>(value < kLow ? kLow : value > kHigh ? kHigh : value);
}

// The sum is a long, so even nine Int16 maxima add up without overflow.
long NineHoleSum(const OneBased<Int16, kHoles>& values, int firstHole) {
    long sum = 0;
    for (int hole = firstHole; hole < firstHole + 9; ++hole) sum += values[hole];
    return sum;
}

// Every par is checked before any yards, so a course missing both shows only the par message. Zero
// is the mark for "nothing entered".
std::optional<EditorMessage> CheckCourseEntry(const CourseEntry& entry) {
    for (int hole = 1; hole <= kHoles; ++hole)
        if (entry.Par[hole] == 0) return ParMissingMessage();
    for (int hole = 1; hole <= kHoles; ++hole)
        if (entry.Yards[hole] == 0) return YardsMissingMessage();
    return std::nullopt;
}

std::string WithCourseSuffix(std::string path) {
    constexpr std::string_view kSuffix = ".gpf";
    // Only ASCII A-Z in the path's last four characters are lowercased for the comparison.
    // "HOLE.GPF" stays as it is, "hole.gp" becomes "hole.gp.gpf", and a path under four characters
    // always gets the suffix.
    bool has = path.size() >= kSuffix.size();
    for (std::size_t i = 0; has && i < kSuffix.size(); ++i) {
        const char c = path[path.size() - kSuffix.size() + i];
        has = (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) == kSuffix[i];
    }
    if (!has) path += kSuffix;
    return path;
}

}  // namespace teeroll
