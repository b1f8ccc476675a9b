// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The New Game dialog (Form2): player names, stroke play or skins, and the course.

#include <QDialog>

#include "setup/new_game_setup.h"

namespace teeroll::net {
class HostSession;
}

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
    // With a host session, a seat may be played by a player over the network, and the
    // dialog shows where and with which code to join.
    NewGameDialog(QWidget* parent, Game& game, Effects& effects,
                  CourseReader read = ReadCourseFile, net::HostSession* host = nullptr);

    const NewGameEntries& Entries() const { return entries_; }
    // The seats played over the network, by seat.
    std::array<bool, kSeats> NetworkSeats() const;
    // The seat choice that is a network player.
    static constexpr int kNetworkKind = 5;

private:
    void SkinsClicked();
    void CourseSelected();
    void OkClicked();

    Game& game_;
    Effects& effects_;
    CourseReader read_;
    NewGameEntries entries_;
    void ReadSeats();
    void NetworkSeatsChanged();
    void ShowJoinedNames();
    net::HostSession* host_ = nullptr;
    class HostPanel* panel_ = nullptr;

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
