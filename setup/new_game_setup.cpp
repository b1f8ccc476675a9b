// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/new_game_setup.h"

#include <algorithm>

#include "engine/local_text.h"

#include "engine/solver/policy.h"

namespace teeroll {
namespace {

std::string SkinsNeedTwo() { return Translate("NewGame", "You need two or more players to play Skins."); }
std::string NoPlayers() { return Translate("NewGame", "You have entered NO players names"); }
std::string NoCourse() {
    return Translate("NewGame", "You have not selected a course to play. Click on the name of the course from the list below.");
}

// The strengths as the Played by list and the computer seats' names say them.
const char* const kStrengthWords[] = {
    //: A computer golfer's strength in the New Game dialog's "Played by" list and in its name ("CPU Pro")
    QT_TRANSLATE_NOOP("NewGame", "Beginner"),
    QT_TRANSLATE_NOOP("NewGame", "Casual"),
    QT_TRANSLATE_NOOP("NewGame", "Club"),
    QT_TRANSLATE_NOOP("NewGame", "Pro"),
};

}  // namespace

std::string StrengthWord(Int16 computer) {
    if (computer < 1 || computer > static_cast<Int16>(std::size(kStrengthWords)))
        return std::string(StrengthName(static_cast<Strength>(computer)));
    return Translate("NewGame", kStrengthWords[computer - 1]);
}

std::string ComputerName(Int16 computer, int number) {
    //: A computer seat's name when its name box is empty; %1 is its strength ("Pro"). About ten characters fit.
    std::string name = FillIn(Translate("NewGame", "CPU %1"), {StrengthWord(computer)});
    if (number < 2) return name;
    //: A computer seat's name when an earlier seat has it already: %1 is the name ("CPU Club"), %2 a number from 2 on
    return FillIn(Translate("NewGame", "%1 %2"), {name, std::to_string(number)});
}

std::array<std::string, kSeats> SeatNames(const NewGameEntries& entries) {
    std::array<std::string, kSeats> names = entries.names;
    const auto taken = [&names](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); };
    for (int i = 0; i < kSeats; ++i) {
        if (!names[i].empty() || entries.computers[i] == 0) continue;
        // Two seats of one strength must be told apart on the card, in the results and in
        // the best scores: the second plays as "CPU Club 2".
        int number = 1;
        while (taken(ComputerName(entries.computers[i], number))) ++number;
        names[i] = ComputerName(entries.computers[i], number);
    }
    return names;
}

int CountPlayers(const std::array<std::string, kSeats>& names) {
    int count = 0;
    for (const std::string& name : names) count += !name.empty();
    return count;
}

bool CheckSkins(const std::array<std::string, kSeats>& names, Effects& effects) {
    if (CountPlayers(names) >= 2) return true;
    effects.ShowMessage(SkinsNeedTwo(), MessageIcon::Information, "");
    return false;
}

bool StartNewGame(const NewGameEntries& entries, Game& game, Effects& effects, const CourseReader& read) {
    const std::array<std::string, kSeats> names = SeatNames(entries);
    const int players = CountPlayers(names);
    if (players == 0) {
        effects.ShowMessage(NoPlayers(), MessageIcon::Information, "");
        return false;
    }
    if (entries.courseFile.empty()) {
        effects.ShowMessage(NoCourse(), MessageIcon::Information, "");
        return false;
    }

    CourseReadResult loaded = read(entries.courseFile);
    if (!loaded.course) {
        std::string text = loaded.error;
        if (text.find(entries.courseFile) == std::string::npos)
            //: %1 is a file's path, %2 why it cannot be read
            text = FillIn(Translate("NewGame", "The course file \"%1\" cannot be read: %2"), {entries.courseFile, text});
        effects.ShowMessage(text, MessageIcon::Critical, "Teeroll");
        return false;
    }
    Course& course = *loaded.course;
    if (std::string reason = UnplayableReason(course, entries.courseFile); !reason.empty()) {
        effects.ShowMessage(reason, MessageIcon::Critical, "Teeroll");
        return false;
    }
    // Pars of 3 to 9 keep the sums well inside the 16-bit fields.
    int front = 0, back = 0;
    for (int h = 1; h <= 9; ++h) front += course.CoursePar[h];
    for (int h = 10; h <= kHoles; ++h) back += course.CoursePar[h];

    GameState& s = game.State();
    for (int p = 1; p <= kSeats; ++p) {
        s.PlayerNames[p] = names[p - 1];
        s.SeatComputer[p] = entries.computers[p - 1];
    }
    s.PlayerCount = static_cast<Int16>(players);
    s.SkinsMode = entries.skins ? 1 : 0;
    s.CourseFile = entries.courseFile;
    s.BestScoresFile = BestScoresFileFor(entries.courseFile);
    s.CourseName = course.CourseName;
    for (int h = 1; h <= kHoles; ++h) {
        s.CoursePar[h] = course.CoursePar[h];
        s.CourseYards[h] = course.CourseYards[h];
    }
    s.CoursePar[19] = static_cast<Int16>(front);
    s.CoursePar[20] = static_cast<Int16>(back);
    s.CoursePar[21] = static_cast<Int16>(front + back);
    game.ShowCourse();
    game.StartGame();
    return true;
}

}  // namespace teeroll
