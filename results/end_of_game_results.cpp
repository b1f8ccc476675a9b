// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/end_of_game_results.h"

#include "engine/local_text.h"

#include <algorithm>
#include <limits>

#include "courses/course_file.h"
#include "engine/number_text.h"
#include "results/best_scores.h"

namespace teeroll {
namespace {

// Parses the scorecard text and clamps it into the Int16 range, so an out-of-range total saturates
// instead of wrapping: for example, 40000 becomes 32767.
Int16 TotalOf(const std::string& text) {
    const long value = TextNumber(text);
    return static_cast<Int16>(std::clamp<long>(value, std::numeric_limits<Int16>::min(),
                                               std::numeric_limits<Int16>::max()));
}

}  // namespace

EndOfGameResults ConcludeGame(GameState& state, MainDisplay& display) {
    EndOfGameResults results;
    // Blanks the main window's dice. The loop is one-based, from 1 to kDice inclusive.
    for (int die = 1; die <= kDice; ++die) display.DiePictures[die] = kBlankPicture;

    // Names are copied for every seat, including seats beyond PlayerCount. Those rows show a name
    // but leave their number cells empty.
    for (int p = 1; p <= kSeats; ++p) results.Rows[p].Name = state.PlayerNames[p];

    for (int p = 1; p <= kSeats; ++p) {
        int won = 0;
        // Only holes whose SkinWon is exactly 1 count, so every other value adds nothing.
        for (int hole = 1; hole <= kHoles; ++hole) won += state.SkinWon[p][hole] == 1 ? 1 : 0;
        state.SkinsWon[p] = static_cast<Int16>(won);
    }

    // Clamping keeps every index inside the one-based seat arrays. A negative PlayerCount yields
    // no rows and no entries.
    const int players = std::clamp<int>(state.PlayerCount, 0, kSeats);
    OneBased<Int16, kSeats> totals;
    for (int p = 1; p <= players; ++p) {
        const ScorecardRow& card = display.Golfer[p];
        EndOfGameRow& row = results.Rows[p];
        row.Front = card[18].Text;
        row.Back = card[19].Text;
        row.Total = card[20].Text;
        totals[p] = TotalOf(card[20].Text);
        // A lone player has nobody to win skins or the game from.
        if (players >= 2) row.Skins = NumberText(state.SkinsWon[p]);
        results.Entries.push_back({state.PlayerNames[p], totals[p]});
    }

    if (players >= 2) {
        // A seat wins only when every other total is strictly higher, so a tie for lowest gives no
        // winner. For example, totals 72, 72 and 75 leave Winner at 0 and count no game.
        for (int p = 1; p <= players && results.Winner == 0; ++p) {
            bool lowest = true;
            for (int q = 1; q <= players; ++q)
                if (q != p && totals[q] <= totals[p]) lowest = false;
            if (lowest) results.Winner = p;
        }
    }
    // GamesWon grows on every call that finds a winner, so a second call for the same game would
    // count it twice. With no winner, the Games cells stay empty.
    if (results.Winner != 0) {
        Int16& games = state.GamesWon[results.Winner];
        games = static_cast<Int16>(games + 1);
        for (int p = 1; p <= players; ++p) results.Rows[p].Games = NumberText(state.GamesWon[p]);
    }
    return results;
}

std::string RecordFinishedGame(GameState& state, const std::vector<BestScoreEntry>& entries) {
    // Returns without touching BestScoresFile or any file.
    if (state.CourseFile.empty()) {
        return Translate("EndOfGame", "The scores of this game could not be recorded: no course file has been chosen.");
    }
    // The path is kept in state even when recording then fails.
    state.BestScoresFile = BestScoresFileFor(state.CourseFile);
    const std::string error = RecordGameScores(state.BestScoresFile, entries);
    if (error.empty()) return "";
    // Why, as its own paragraph.
    return Translate("EndOfGame", "The scores of this game could not be recorded in the best scores.") + "\r\n\r\n" + error;
}

}  // namespace teeroll
