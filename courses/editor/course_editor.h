// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course editor (setup2): the name, par and yards of a new course, checked and saved
// as a course file where the user chooses. It works on a course of its own: the game in
// progress, its course and its best scores stay as they are.

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "courses/editor/course_entry.h"
#include "engine/effects.h"

class QLabel;
class QLineEdit;

namespace teeroll {

class HoleBox;

// Asks where to save; an empty text when the user cancels.
using SavePathAsker = std::function<QString(QWidget* parent)>;

// The save-file dialog: "Create a NEW COURSE File", course files only, ".gpf" added to a
// bare name, a prompt before replacing a file, opening in the working directory.
QString AskCourseSavePath(QWidget* parent);

class CourseEditor : public QDialog {
    Q_OBJECT
public:
    CourseEditor(Effects& effects, QWidget* parent, SavePathAsker askPath = AskCourseSavePath);

    const CourseEntry& Entry() const { return entry_; }
    // The file last saved from this opening, empty before the first save.
    const std::string& SavedPath() const { return savedPath_; }

    void SaveClicked();
    void HelpClicked();

private:
    void BuildNameRow();
    void BuildGrid();
    void StoreAndSum(int hole, HoleBoxKind kind);

    Effects& effects_;
    SavePathAsker askPath_;
    CourseEntry entry_;  // every opening starts from nothing entered
    std::string savedPath_;
    QLineEdit* name_ = nullptr;
    std::array<HoleBox*, kHoles> par_{};
    std::array<HoleBox*, kHoles> yards_{};
    // Par front, yards front, par back, yards back.
    QLabel* parFront_ = nullptr;
    QLabel* yardsFront_ = nullptr;
    QLabel* parBack_ = nullptr;
    QLabel* yardsBack_ = nullptr;
};

void OpenCourseEditor(Effects& effects, QWidget* parent);

}  // namespace teeroll
