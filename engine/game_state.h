// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one record of the program and of the game in progress. Field names and 16-bit types
// follow the game's data model so that saved files and displays keep their ranges.

#include <cstdint>
#include <string>

#include "engine/one_based.h"

namespace teeroll {

using Int16 = std::int16_t;

constexpr int kDice = 5;
constexpr int kSeats = 4;
constexpr int kHoles = 18;
constexpr int kCategories = 18;

// The five dice of the current turn, numbered 1 to 5 from left to right.
struct Dice {
    OneBased<Int16, kDice> DieValue;    // 1-6, 0 before the first roll
    OneBased<Int16, kDice> DieColour;   // 1 teal, 2 grey; 0 before the first roll
    OneBased<Int16, kDice> RerollMark;  // 1 when marked to be rolled again
    bool operator==(const Dice&) const = default;
};

struct GameState {
    // Turn and roll state.
    Int16 RollStage = 0;  // 0 no game, 1 waits for first roll, 2, 3 after rolls, 4 must claim
    Int16 MustRoll = 0;
    Int16 RollsUsed = 0;  // roll the dice stand on (1-3), 4 once a claimed hand missed
    Int16 CurrentPlayer = 0;
    std::string CurrentPlayerName;
    Int16 ChanceRoll = 0;
    OneBased<Int16, kSeats> ChanceTaken;

    // Players and rotation.
    OneBased<std::string, kSeats> PlayerNames;
    Int16 PlayerCount = 0;
    Int16 RotationSize = 0;
    Int16 CurrentHole = 0;
    Int16 TurnsLeft = 0;
    OneBased<OneBased<Int16, kCategories>, kSeats> HandAvailable;

    struct Dice Dice;  // the member takes the name of its type

    // Course.
    std::string CourseName;
    OneBased<Int16, 21> CoursePar;  // 1-18 holes, 19 front nine, 20 back nine, 21 total
    OneBased<Int16, kHoles> CourseYards;
    std::string CourseFile;
    std::string BestScoresFile;

    // Skins and results.
    Int16 SkinsMode = 0;
    OneBased<Int16, kSeats> HoleScoreNow;
    OneBased<OneBased<Int16, kHoles>, kSeats> SkinWon;
    Int16 SkinRunStart = 0;
    OneBased<Int16, kSeats> SkinsWon;
    OneBased<Int16, kSeats> GamesWon;
    // Beyond the data model: per seat 0 for a person, else the computer golfer's strength
    // (1 Beginner, 2 Casual, 3 Club, 4 Pro). Set by the New Game dialog, kept by the next StartGame.
    OneBased<Int16, kSeats> SeatComputer;

    // Program settings.
    Int16 SoundOn = 0;  // -1 on, 0 off
    std::string HelpFilePath;
    std::string HelpFileName;  // the application-wide help file name

    bool operator==(const GameState&) const = default;
};

}  // namespace teeroll
