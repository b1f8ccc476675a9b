// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button with a key of its own: the key presses it at once, from anywhere in its window,
// and screen readers say the key with the button, as a shortcut.

class QAbstractButton;
class QKeySequence;
class QString;

namespace teeroll {

// `does` is the key's line in the Keyboard Shortcuts window.
void GiveKey(QAbstractButton& button, const QKeySequence& key, const QString& does);

}  // namespace teeroll
