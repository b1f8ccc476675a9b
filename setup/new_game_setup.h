// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the New Game dialog does, without the dialog: the skins check and the start of a
// game. The entries are held apart from the game in progress until a game really starts,
// so a cancelled or refused dialog leaves that game exactly as it was.

#include <array>
#include <functional>
#include <string>

#include "courses/course_file.h"
#include "engine/effects.h"
#include "engine/game.h"

namespace teeroll {

struct NewGameEntries {
    std::array<std::string, kSeats> names;  // the four name boxes as typed, by seat
    bool skins = false;
    std::string courseFile;  // the bare file name chosen in the list; empty until then
    // By seat: 0 a person, else the computer golfer's Strength.
    std::array<Int16, kSeats> computers{};
};

// A strength (1 to 4) as the player reads it: "Beginner" ... "Pro".
std::string StrengthWord(Int16 computer);
// The name a computer seat plays under when its name box is empty: "CPU Pro" and the like,
// short enough for the scorecard's name panel; from 2 on numbered, "CPU Pro 2".
std::string ComputerName(Int16 computer, int number = 1);

// The names the seats play under: as typed, or a computer seat's own name when its box is
// empty. Such a seat counts as a player like any other name.
std::array<std::string, kSeats> SeatNames(const NewGameEntries& entries);

// Names that are not empty; a name of blanks counts.
int CountPlayers(const std::array<std::string, kSeats>& names);

// The click on Skins: true when skins may be played, otherwise the message is shown.
bool CheckSkins(const std::array<std::string, kSeats>& names, Effects& effects);

using CourseReader = std::function<CourseReadResult(const std::string& path)>;

// The click on OK: the checks, the course load into the game and StartGame. False, with its
// message shown and the game untouched, when no game was started.
bool StartNewGame(const NewGameEntries& entries, Game& game, Effects& effects,
                  const CourseReader& read = ReadCourseFile);

}  // namespace teeroll
