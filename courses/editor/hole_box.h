// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A par or yards box of the course editor: typed keys go through the key filter, any other
// change of the text through the same rule, and the text is selected from the caret on
// when the box gains the focus, so that typing replaces it.

#include <QLineEdit>
#include <functional>

#include "courses/editor/course_entry.h"

namespace teeroll {

class HoleBox : public QLineEdit {
    Q_OBJECT
public:
    HoleBox(HoleBoxKind kind, QWidget* parent);

    HoleBoxKind Kind() const { return kind_; }
    // Run when the box loses the focus.
    std::function<void()> onFocusLost;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    HoleBoxKind kind_;
    bool selectOnPress_ = false;  // the focus came with a click, which would place the caret
};

}  // namespace teeroll
