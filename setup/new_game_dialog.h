#pragma once
// The New Game dialog (Form2): player names, stroke play or skins, and the course.

#include <QDialog>

#include "setup/new_game_setup.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace teeroll {

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    NewGameDialog(QWidget* parent, Game& game, Effects& effects,
                  CourseReader read = ReadCourseFile);

    const NewGameEntries& Entries() const { return entries_; }

private:
    void SkinsClicked();
    void CourseSelected();
    void OkClicked();

    Game& game_;
    Effects& effects_;
    CourseReader read_;
    NewGameEntries entries_;
    void ReadSeats();

    QLineEdit* names_[kSeats] = {};
    QComboBox* kinds_[kSeats] = {};
    QRadioButton* stroke_ = nullptr;
    QRadioButton* skins_ = nullptr;
    QLabel* theCourse_ = nullptr;
    QListWidget* files_ = nullptr;
};

// Opens the dialog modally over `parent`; true when it started a game.
bool RunNewGameDialog(QWidget* parent, Game& game, Effects& effects);

}  // namespace teeroll
