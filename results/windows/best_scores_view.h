// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the best-scores toolbar button leads to, worked out without a window: a message,
// or the Best Scores window's heading and ten rows.

#include <array>
#include <string>

#include "engine/effects.h"
#include "engine/local_text.h"
#include "engine/game_state.h"

namespace teeroll {

constexpr int kBestScoreRows = 10;

struct BestScoresRow {
    std::string Name;   // Label3-Label12
    std::string Score;  // Label13-Label22
    bool operator==(const BestScoresRow&) const = default;
};

struct BestScoresView {
    bool ShowWindow = false;
    // When there is no window: the message instead, with an empty title.
    std::string Message;
    MessageIcon Icon = MessageIcon::Information;
    // When there is a window.
    std::string Heading;  // SSPanel3
    std::array<BestScoresRow, kBestScoreRows> Rows;
};

inline constexpr const char* kNoCourseMessage = QT_TRANSLATE_NOOP("BestScores", "You must first start a game.");
inline constexpr const char* kNoBestScoresMessage = QT_TRANSLATE_NOOP(
    "BestScores", "File was not found. You have not played a complete game. No best scores have been recorded.");

// Sets BestScoresFile from CourseFile and reads it.
BestScoresView PrepareBestScores(GameState& state);

// The window for a screen reader: the heading, then each row by its column names.
std::string SpokenBestScores(const BestScoresView& view);

// The best-scores file's path up to the first "." of its file name.
std::string BestScoresHeading(const std::string& bestScoresFile);

}  // namespace teeroll
