// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The View menu's zoom: one factor for every window, geometry and fonts together. Widgets
// placed with Place() and windows sized with SetTwipSize() keep their twips, so that a new
// zoom lays every open window out again from the design rather than from scaled pixels.

#include <QSize>
#include <array>
#include <functional>

#include "kit/twips.h"

class QStyle;
class QWidget;

namespace teeroll {

inline constexpr std::array<double, 4> kZoomSteps = {1.0, 1.25, 1.5, 2.0};

// Puts `widget` at `box` (twips, inside its parent) and keeps the box for the next zoom.
void Place(QWidget& widget, const TwipBox& box);
// Sizes a window or canvas in twips; `fixed` also stops the user resizing it.
void SetTwipSize(QWidget& widget, double width, double height, bool fixed);

// Calls `again` after each new zoom has laid `widget` and its children out, for what was
// fitted to the box at the old size.
void WhenZoomed(QWidget& widget, std::function<void()> again);

// Sets the zoom and lays out every open window again: positions and sizes kept in twips,
// fonts set on a widget and the application font scaled. Menu bars and menus are left as
// they are: they keep the font set on them, the system size. Pictures take their size from the zoom when they are painted.
void SetZoom(double zoom);

// `base` with its check and radio marks grown with the zoom, so that they keep their size
// beside the zoomed text; those in menus stay at the system size with the menus' text.
// Takes `base` over.
QStyle* MakeZoomedStyle(QStyle* base);

// The largest step at which a window of `design` pixels at 100 % plus `chrome` pixels that
// do not zoom (menu bar, frame) fits in `share` of `available`; the smallest step when none
// does.
double LargestFittingZoom(QSize design, QSize chrome, QSize available, double share = 0.85);

// The steps before and after the current one, for Ctrl+- and Ctrl++ (the same at the ends).
double SmallerZoom();
double LargerZoom();

}  // namespace teeroll
