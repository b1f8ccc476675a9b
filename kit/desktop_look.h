// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's style as the windows show it: the classic light grey of the design, a dark
// palette, or high contrast (on a light or a dark ground). The design's own colour pairs
// (scorecard cells, the par row, the skins cells) keep their meaning in every look, with
// text that stands out from its ground at least 4.5:1, or 7:1 in high contrast.

#include <QColor>
#include <QPalette>
#include <utility>

class QApplication;

namespace teeroll {

enum class Look { Light, Dark, HighContrast, HighContrastDark };

// The text contrast WCAG 2 defines, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
// What a look asks of every text on its ground.
double RequiredContrast(Look look);

// The colours a designed text and ground pair shows in a look; the light look keeps them.
std::pair<QColor, QColor> LookColours(Look look, const QColor& fore, const QColor& back);

// The application palette of a look, from the classic one the light look uses.
QPalette LookPalette(Look look, const QPalette& classic);

Look CurrentLook();
// Sets the palette and shows every designed colour pair in its look, now and from then on.
// The classic palette is the one the application has when this is first called.
void ApplyLook(QApplication& app, Look look);

}  // namespace teeroll
