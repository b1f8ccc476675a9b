// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The golf ball's words over the plain ball: "For The" and "BIRDIE", "PAR" or "BOGEY", in the
// player's language. Drawn by the program rather than held in the pictures, so that they
// are translated and fitted to the ball, however long a language's words are.

#include <QColor>
#include <QString>
#include <optional>
#include <utility>

class QPainter;

namespace teeroll {

struct BallWords {
    QString upper;  // the small line: "For The"
    QString lower;  // the large word: "BIRDIE"
    QColor colour;
};

// The words of a ball picture ("ball_birdie" and the like); none for any other picture.
std::optional<BallWords> WordsOfBall(const QString& pictureName);

// Where the words go, in the ball picture's own units (87 × 87): the two bands across the
// ball, each as wide as the ball is there.
inline constexpr double kBallUnits = 87;
// The lines' designed sizes in those units; a longer word is drawn smaller to fit.
inline constexpr double kBallUpperSize = 11;
inline constexpr double kBallLowerSize = 17;

// Paints the words over a ball drawn into `painter`'s whole window of kBallUnits square,
// each line as large as its designed size and smaller only as far as its band needs.
// Returns the font sizes used (upper, lower), in ball units.
std::pair<double, double> PaintBallWords(QPainter& painter, const BallWords& words);

}  // namespace teeroll
