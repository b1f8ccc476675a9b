// SPDX-License-Identifier: GPL-3.0-or-later
#include "courses/course_file.h"

#include <cerrno>

#include "engine/local_text.h"
#include "files/file_bytes.h"
#include "files/file_replace.h"
#include "files/number_field.h"

namespace teeroll {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Walks the text field by field; a comma and a line end both close a field.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    void SkipBlanksAndLineEnds() {
        while (!AtEnd() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
    }

    std::string ReadName() {
        SkipBlanksAndLineEnds();
        if (!AtEnd() && text_[pos_] == '"') {
            ++pos_;
            std::size_t close = text_.find('"', pos_);
            if (close == std::string_view::npos) close = text_.size();
            std::string name(text_.substr(pos_, close - pos_));
            // Whatever follows the closing quote on its field is not part of the name.
            pos_ = close + 1;
            while (!AtEnd() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
            EndDelimiter();
            return name;
        }
        std::size_t start = pos_;
        while (!AtEnd() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
        std::string name(text_.substr(start, pos_ - start));
        EndDelimiter();
        return name;
    }

    // False when the text has ended before the field.
    bool ReadNumberField(std::string_view& token) {
        SkipBlanksAndLineEnds();
        if (AtEnd()) return false;
        std::size_t start = pos_;
        while (!AtEnd() && text_[pos_] != ',' && !IsBlank(text_[pos_]) && !IsLineEnd(text_[pos_])) {
            ++pos_;
        }
        token = text_.substr(start, pos_ - start);
        // "4 ,385" and "4 385" are two fields, not three.
        while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
        EndDelimiter();
        return true;
    }

private:
    // Consumes one comma or one line end (CR LF counts as one).
    void EndDelimiter() {
        if (AtEnd()) return;
        if (text_[pos_] == ',' || text_[pos_] == '\n') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (!AtEnd() && text_[pos_] == '\n') ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string Shortened(std::string_view token) {
    constexpr std::size_t kShown = 24;
    if (token.size() <= kShown) return std::string(token);
    return std::string(token.substr(0, kShown)) + "...";
}

}  // namespace

CourseReadResult ParseCourseText(std::string_view text, const std::string& source) {
    // Editors that save UTF-8 may put a byte-order mark first; it is no part of the name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    FieldReader reader(text);
    Course course;
    course.CourseName = reader.ReadName();
    for (int hole = 1; hole <= kHoles; ++hole) {
        for (bool yards : {false, true}) {
            std::string_view token;
            if (!reader.ReadNumberField(token)) {
                //: %1 is a file's path, %2 a hole's number
                const char* ends = yards ? QT_TRANSLATE_NOOP("CourseFile", "The course file \"%1\" ends before the yards of hole %2: a course file holds its name and then the par and yards of 18 holes.")
                                         //: %1 is a file's path, %2 a hole's number
                                         : QT_TRANSLATE_NOOP("CourseFile", "The course file \"%1\" ends before the par of hole %2: a course file holds its name and then the par and yards of 18 holes.");
                return {std::nullopt, FillIn(Translate("CourseFile", ends), {source, std::to_string(hole)})};
            }
            Int16 value = 0;
            if (ParseInt16(token, value) == NumberKind::OutOfRange) {
                //: %1 is a file's path, %2 the text found in the file, %3 a hole's number
                const char* big = yards ? QT_TRANSLATE_NOOP("CourseFile", "The course file \"%1\" gives %2 as the yards of hole %3: numbers in a course file must lie between -32768 and 32767.")
                                        //: %1 is a file's path, %2 the text found in the file, %3 a hole's number
                                        : QT_TRANSLATE_NOOP("CourseFile", "The course file \"%1\" gives %2 as the par of hole %3: numbers in a course file must lie between -32768 and 32767.");
                return {std::nullopt, FillIn(Translate("CourseFile", big),
                                             {source, Shortened(token), std::to_string(hole)})};
            }
            (yards ? course.CourseYards[hole] : course.CoursePar[hole]) = value;
        }
    }
    return {course, ""};
}

CourseReadResult ReadCourseFile(const std::string& path) {
    std::string text;
    if (int error = ReadFileBytes(path, text, kCourseFileLimit); error != 0) {
        //: %1 is a file's path
        if (error == EFBIG) return {std::nullopt, FillIn(Translate("CourseFile", "The course file \"%1\" is too large."), {path})};
        //: %1 is a file's path; the system's reason follows after a colon
        return {std::nullopt, FileErrorText(Translate("CourseFile", "Cannot open the course file \"%1\""), path, error)};
    }
    return ParseCourseText(text, path);
}

std::string UnplayableReason(const Course& course, const std::string& source) {
    for (unsigned char c : course.CourseName) {
        //: %1 is a file's path
        if (c < 0x20 || c == 0x7F) return FillIn(Translate("CourseFile", "The course file \"%1\" is not a course that can be played: its name holds control characters."), {source});
    }
    for (int hole = 1; hole <= kHoles; ++hole) {
        const Int16 par = course.CoursePar[hole], yards = course.CourseYards[hole];
        if (par < kMinPar || par > kMaxPar) {
            //: %1 is a file's path, %2 a hole's number, %3 its par, %4 and %5 the lowest and highest par
            return FillIn(Translate("CourseFile", "The course file \"%1\" is not a course that can be played: the par of hole %2 is %3, and a par must lie between %4 and %5."),
                          {source, std::to_string(hole), std::to_string(par), std::to_string(kMinPar), std::to_string(kMaxPar)});
        }
        if (yards < kMinYards || yards > kMaxYards) {
            //: %1 is a file's path, %2 a hole's number, %3 its yards, %4 and %5 the fewest and most yards
            return FillIn(Translate("CourseFile", "The course file \"%1\" is not a course that can be played: the yards of hole %2 are %3, and yards must lie between %4 and %5."),
                          {source, std::to_string(hole), std::to_string(yards), std::to_string(kMinYards), std::to_string(kMaxYards)});
        }
    }
    return "";
}

std::string FormatCourseText(const Course& course) {
    std::string text = "\"" + course.CourseName + "\"\r\n";
    for (int hole = 1; hole <= kHoles; ++hole) {
        text += std::to_string(course.CoursePar[hole]) + "," +
                std::to_string(course.CourseYards[hole]) + "\r\n";
    }
    return text;
}

std::string WriteCourseFile(const std::string& path, const Course& course) {
    // A failed save leaves the old file whole, never a cut-off one or an empty new one.
    if (int error = ReplaceFileContents(path, FormatCourseText(course)); error != 0) {
        //: %1 is a file's path; the reason follows after a colon
        return WriteErrorText(Translate("CourseFile", "Cannot write the course file \"%1\""), path, error);
    }
    return "";
}

std::string BestScoresFileFor(const std::string& courseFilePath) {
    // Only the file's own name counts: a dot in a folder name must not move the scores.
    std::size_t slash = courseFilePath.rfind('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = courseFilePath.find('.', nameStart);
    if (dot == std::string::npos) return courseFilePath + ".dat";
    return courseFilePath.substr(0, dot) + ".dat";
}

}  // namespace teeroll
