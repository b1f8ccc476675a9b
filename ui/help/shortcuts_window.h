// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Keyboard Shortcuts window: every key of the game, window by window, read from the
// windows' own actions, shortcuts and underlined letters when it opens, so that a key
// added anywhere shows up here without being listed twice.

#include <QDialog>
#include <QString>
#include <QVector>

class QTreeWidget;

namespace teeroll {

struct KeyEntry {
    QString keys;  // as the desktop writes them: "Ctrl+N", "F1", "Alt+P"
    QString does;
};

// The keys that work in a window: its actions (a menu item's with its menu, "Game > New
// Game"), its shortcuts (described by their What's This text), and the underlined letters
// of its menus, buttons, group titles and labels that have a buddy; Enter for a dialog's
// default button.
QVector<KeyEntry> KeysOf(const QWidget& window);

struct KeyGroup {
    QString window;
    QVector<KeyEntry> keys;
};

class ShortcutsWindow : public QDialog {
    Q_OBJECT
public:
    ShortcutsWindow(const QVector<KeyGroup>& groups, QWidget* owner);

    QTreeWidget* List() const { return list_; }

private:
    QTreeWidget* list_;
};

}  // namespace teeroll
