// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The claim list (C): the categories open to the player, each with what it would score now.
// A list inside the main window, not a popup menu: a popup's window coming and going made
// the screen reader say the main window's name between its items and before every result.

#include <QListWidget>

namespace teeroll {

class ClaimList : public QListWidget {
    Q_OBJECT
public:
    explicit ClaimList(QWidget* parent);

    // Lists `items` (text, category) over `at`, the first chosen, with the focus; Enter or
    // Escape gives the focus to `back`.
    void Open(const QList<std::pair<QString, int>>& items, QPoint at, QWidget* back);

signals:
    // Enter or a click on an item; the list has closed.
    void claimed(int category);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Close();

    QWidget* back_ = nullptr;
    static constexpr int kChooseFirstMs = 60;
};

}  // namespace teeroll
