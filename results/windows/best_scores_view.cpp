// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/windows/best_scores_view.h"

#include "engine/local_text.h"

#include <algorithm>

#include "courses/course_file.h"
#include "engine/number_text.h"
#include "results/best_scores.h"

namespace teeroll {

std::string BestScoresHeading(const std::string& bestScoresFile) {
    // Dots in folder names are not the file's; BestScoresFileFor does not cut at them either.
    const std::size_t slash = bestScoresFile.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = bestScoresFile.find('.', nameStart);
    return bestScoresFile.substr(0, dot);
}

std::string SpokenBestScores(const BestScoresView& view) {
    //: For a screen reader; %1 is the course file's name
    std::string text = FillIn(Translate("BestScores", "Best Scores, %1."), {view.Heading});
    int rows = 0;
    for (const BestScoresRow& row : view.Rows) {
        if (row.Name.empty() && row.Score.empty()) continue;
        const std::size_t digits = row.Score.find_first_not_of(' ');
        //: For a screen reader: one row of the best scores; %1 its place, %2 a name, %3 a score
        text += " " + FillIn(Translate("BestScores", "%1: Player %2, Score %3."),
                             {std::to_string(++rows), row.Name,
                              digits == std::string::npos ? std::string() : row.Score.substr(digits)});
    }
    if (rows == 0) text += " " + Translate("BestScores", "No scores.");
    return text;
}

BestScoresView PrepareBestScores(GameState& state) {
    BestScoresView view;
    if (state.CourseFile.empty()) {
        view.Message = Translate("BestScores", kNoCourseMessage);
        return view;
    }
    state.BestScoresFile = BestScoresFileFor(state.CourseFile);
    const BestScoresReadResult read = ReadBestScores(state.BestScoresFile);
    using Status = BestScoresReadResult::Status;
    if (read.status == Status::NotFound) {
        view.Message = Translate("BestScores", kNoBestScoresMessage);
        return view;
    }
    if (read.status != Status::Ok) {
        // A file edited by hand, or one the program may not read: say so rather than nothing.
        // Why, as its own paragraph.
        view.Message = Translate("BestScores", "The best scores file could not be read.") + "\r\n\r\n" + read.error;
        view.Icon = MessageIcon::Exclamation;
        return view;
    }
    view.ShowWindow = true;
    view.Heading = BestScoresHeading(state.BestScoresFile);
    const std::size_t shown = std::min<std::size_t>(read.entries.size(), kBestScoreRows);
    for (std::size_t i = 0; i < shown; ++i) {
        view.Rows[i].Name = read.entries[i].Name;
        view.Rows[i].Score = NumberText(read.entries[i].Score);
    }
    return view;
}

}  // namespace teeroll
