// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Single keys that play (R, A, 1 to 5, C, S, H) taken as key presses, not as shortcuts.
// Qt hands a key to the screen reader only when it delivers it as a press, and a shortcut
// is never one: the reader heard those keys only on release, too late to silence its
// speech as any other key does.

class QWidget;

namespace teeroll {

// Keys without modifiers that `window`'s shortcuts and menu items bind are delivered to
// its focused control as presses; one that no control takes runs its shortcut or item.
void TakeSingleKeysAsPresses(QWidget& window);

}  // namespace teeroll
