// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/claim_list.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace teeroll {

ClaimList::ClaimList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("ClaimList"));
    //: The claim list's name for screen readers
    setAccessibleName(tr("Claim a Hand"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    hide();
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int category = item->data(Qt::UserRole).toInt();
        Close();
        emit claimed(category);
    });
}

void ClaimList::Open(const QList<std::pair<QString, int>>& items, QPoint at, QWidget* back) {
    back_ = back;
    clear();
    for (const auto& [text, category] : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setData(Qt::UserRole, category);
    }
    // Every item whole: as wide as the widest, as tall as all of them, inside the window.
    int width = 0, height = 0;
    for (int i = 0; i < count(); ++i) {
        width = std::max(width, sizeHintForColumn(0));
        height += sizeHintForRow(i);
    }
    const int frame = 2 * frameWidth() + 8;
    const QSize room = parentWidget()->size();
    resize(std::min(width + frame, room.width()), std::min(height + frame, room.height()));
    move(std::clamp(at.x(), 0, std::max(0, room.width() - this->width())),
         std::clamp(at.y(), 0, std::max(0, room.height() - this->height())));
    show();
    raise();
    setFocus(Qt::PopupFocusReason);
    // Chosen a moment after the list has the focus: a screen reader that meets the list and
    // its first item in one go says only the list.
    setCurrentRow(-1);
    QTimer::singleShot(kChooseFirstMs, this, [this] {
        if (isVisible() && currentRow() < 0) setCurrentRow(0);
    });
}

void ClaimList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    // A key quicker than the first item's choice starts from it all the same.
    if (currentRow() < 0 && count() > 0) setCurrentRow(0);
    QListWidget::keyPressEvent(event);
    // The list is the player's only business while it is open: no key leaves it unseen.
    event->accept();
}

void ClaimList::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    // A box or another window taking the focus for a moment does not end the choice.
    if (isVisible() && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        back_ = nullptr;  // the player went there
        Close();
    }
}

void ClaimList::Close() {
    // Before hiding, which would hand the focus to the next control in the window.
    if (back_ && hasFocus()) back_->setFocus(Qt::OtherFocusReason);
    hide();
    clear();
}

}  // namespace teeroll
