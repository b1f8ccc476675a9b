// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/picture_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "kit/picture_store.h"
#include "kit/zoom.h"

namespace teeroll {

// Strong focus lets Tab and a click both give the button focus; Place keeps the twip box, so a new
// zoom lays the button out again.
PictureButton::PictureButton(QWidget* parent, const QString& name, const TwipBox& box)
    : QAbstractButton(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    Place(*this, box);
}

void PictureButton::SetPicture(const QString& picture) {
    // An unchanged picture schedules no repaint.
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isEmpty())
        painter.drawPixmap(0, 0, PictureStore::Pixmap(picture_, size(), devicePixelRatioF()));
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Space presses any button; Enter presses this one too, as the game has no default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting keeps the key from going on to the parent; click() then emits the same signals
        // a mouse press does.
        event->accept();
        click();
        return;
    }
    // Space and every other key get the base button's handling.
    QAbstractButton::keyPressEvent(event);
}

}  // namespace teeroll
