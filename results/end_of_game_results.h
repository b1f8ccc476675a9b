// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the End of Game window shows and records, worked out without a window: the rows of
// the results table, the winner and the best-scores entries of the game just finished.

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/game_state.h"
#include "results/best_scores.h"

namespace teeroll {

struct EndOfGameRow {
    std::string Name;   // Label1-Label4
    std::string Front;  // Label6-Label9, scorecard cell 18
    std::string Back;   // Label10-Label13, cell 19
    std::string Total;  // Label14-Label17, cell 20
    std::string Skins;  // Label18-Label21
    std::string Games;  // Label26-Label29
    bool operator==(const EndOfGameRow&) const = default;
};

struct EndOfGameResults {
    OneBased<EndOfGameRow, kSeats> Rows;
    int Winner = 0;                       // seat of the sole lowest total, 0 for none
    std::vector<BestScoreEntry> Entries;  // seats in play, in seat order
};

// The end of a game as every screen shows it.
struct GameEnding {
    EndOfGameResults results;
    std::string recordError;  // why the best scores were not written; empty when they were
    bool joined = false;      // a joined player's screen: nothing starts, nothing is recorded
    std::string diceCheck;    // a network game's dice check, in plain words
    int skinsMode = 0;
};

// The opening steps after placing the window: blanks the main window's dice, counts
// SkinsWon (every hole of a carried skin), counts the winner's game in GamesWon and gives
// the table and the entries to record. Call once per finished game.
EndOfGameResults ConcludeGame(GameState& state, MainDisplay& display);

// The best-scores update for a finished game: sets BestScoresFile from CourseFile and
// records the entries. Empty on success, else the text of a message saying why not.
std::string RecordFinishedGame(GameState& state, const std::vector<BestScoreEntry>& entries);

}  // namespace teeroll
