#pragma once
// Every window is placed as it loads: over the middle of the main window, or over the middle
// of the screen when it is taller or wider than the main window.

class QWidget;

namespace teeroll {

struct TwipBox {
    double left = 0, top = 0, width = 0, height = 0;
};

struct TwipPoint {
    long left = 0, top = 0;
    bool operator==(const TwipPoint&) const = default;
};

// The new top-left corner of `window`, all in twips. Each difference is rounded to a whole
// number of twips (halves to the even neighbour) and then halved, dropping the remainder.
TwipPoint CentreWindow(const TwipBox& window, const TwipBox& mainWindow, double screenWidth,
                       double screenHeight);

// Moves a top-level widget by the rule above; `mainWindow` may be null (the screen then).
void CentreWindow(QWidget& window, const QWidget* mainWindow);

// The main window, once it exists, for dialogs that are placed over it.
void SetMainWindowForCentring(const QWidget* mainWindow);
const QWidget* MainWindowForCentring();

}  // namespace teeroll
