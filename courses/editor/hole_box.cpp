// SPDX-License-Identifier: GPL-3.0-or-later
#include "courses/editor/hole_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QValidator>

namespace teeroll {
namespace {

// Holds pasted, cut or undone text to the key filter's rule; it compares each proposed
// text with the last one the box took.
class HoleBoxValidator : public QValidator {
public:
    HoleBoxValidator(HoleBoxKind kind, QLineEdit* box) : QValidator(box), kind_(kind) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { last_ = text; });
    }

    State validate(QString& input, int&) const override {
        const std::string proposed = input.toStdString();
        return EditPasses(kind_, last_.toStdString(), proposed) ? Acceptable : Invalid;
    }

private:
    HoleBoxKind kind_;
    QString last_;
};

}  // namespace

HoleBox::HoleBox(HoleBoxKind kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
    setValidator(new HoleBoxValidator(kind, this));
}

void HoleBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool typesCharacter = typed.size() == 1 && typed[0].isPrint() &&
                                !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typesCharacter) {
        const char key = typed[0].unicode() < 128 ? typed[0].toLatin1() : '\0';
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int length = hasSelectedText() ? int(selectedText().size()) : 0;
        if (!KeyPasses(kind_, text().toStdString(), start, length, key)) {
            event->accept();  // dropped without a sound
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void HoleBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The selection runs for the length of the text from where it starts now; a box reached
    // with Tab starts at 0, so that typing replaces the whole text.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    setSelection(start, int(text().size()));
    selectOnPress_ = event->reason() == Qt::MouseFocusReason;
}

void HoleBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // A click that brings the focus selects the whole text, as Tab does; later clicks place
    // the caret as usual.
    if (selectOnPress_) selectAll();
    selectOnPress_ = false;
}

void HoleBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window taking over (a message, the save dialog) is no move to another box.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (onFocusLost) onFocusLost();
}

}  // namespace teeroll
