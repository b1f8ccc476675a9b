// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window is placed as it loads: over the middle of the main window, or over the middle
// of the screen when it is taller or wider than the main window.
//
// A window is never left partly off the screen: wherever that rule puts it, it is then moved
// the least distance that brings it wholly inside the screen's available area; a window
// larger than that area keeps its top left corner inside it.

#include "kit/twips.h"

#include <QMargins>

class QWidget;

namespace teeroll {

struct TwipPoint {
    long left = 0, top = 0;
    bool operator==(const TwipPoint&) const = default;
};

// True when `window` is centred on the screen rather than over the main window.
bool CentresOnScreen(const TwipBox& window, const TwipBox& mainWindow);

// The new top-left corner of `window`, all in twips. Each difference is rounded to a whole
// number of twips (halves to the even neighbour) and then halved, dropping the remainder.
TwipPoint CentreWindow(const TwipBox& window, const TwipBox& mainWindow, double screenWidth,
                       double screenHeight);

// The corner `at` of a window of `size` moved the least distance into `area`.
TwipPoint KeepOnScreen(TwipPoint at, const TwipBox& window, const TwipBox& area);

// Moves a shown or about to be shown top-level widget wholly inside its screen's available
// area, by the least distance.
void KeepOnScreen(QWidget& window);

// Moves a top-level widget by the rules above; `mainWindow` may be null (the screen then).
void CentreWindow(QWidget& window, const QWidget* mainWindow);

// The frame the window manager puts around a window: read off a shown window when one has its
// frame, else a guess on a platform with frames (none offscreen). A window is placed before
// it is shown, when its own frame is not known yet.
QMargins EstimatedFrameMargins();

// The main window, once it exists, for dialogs that are placed over it.
void SetMainWindowForCentring(const QWidget* mainWindow);
const QWidget* MainWindowForCentring();

}  // namespace teeroll
