#pragma once
// A button with a key of its own: the key presses it at once, from anywhere in its window,
// and screen readers say the key with the button, as a shortcut.

class QAbstractButton;
class QKeySequence;

namespace teeroll {

void GiveKey(QAbstractButton& button, const QKeySequence& key);

}  // namespace teeroll
