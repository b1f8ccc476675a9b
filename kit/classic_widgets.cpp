// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/classic_widgets.h"

#include "kit/desktop_look.h"

#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWindow>

#include "kit/picture_store.h"
#include "kit/zoom.h"

namespace teeroll {

// Starts from the platform's general font so family and hinting follow the desktop; the sans-serif
// hint only matters when that family is missing, and the fractional point size keeps a size such
// as 8.25 exact.
QFont SystemSansFont(double points, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The zoom scales the point size before the font is built: at a zoom of 2, the default 8.25 points
// becomes 16.5.
QFont SansFont(double points, bool bold) { return SystemSansFont(points * Zoom(), bold); }

// The label is parented, so its parent widget owns and deletes it; it is named so it can be found
// again, and placed from the twip box.
QLabel* MakeLabel(QWidget* parent, const QString& name, const TwipBox& box, const QString& text) {
    auto* label = new QLabel(parent);
    // Labels show names and file texts; markup in them must show as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    Place(*label, box);
    return label;
}

// Built on MakeLabel, so a caption is plain text too; the raised one-pixel panel frame is drawn
// round it.
QLabel* MakePanel(QWidget* parent, const QString& name, const TwipBox& box, const QString& caption) {
    QLabel* panel = MakeLabel(parent, name, box, caption);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

// Auto-fill makes the palette's Window colour paint the cell's ground, which SetLabelColours then
// sets.
QLabel* MakeBorderedLabel(QWidget* parent, const QString& name, const TwipBox& box) {
    QLabel* label = MakeLabel(parent, name, box);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    return label;
}

void PrepareMessageBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    // An empty title would make the platform show the program's name in its place; a blank
    // one shows nothing. Only the platform window gets it: the box keeps its empty title.
    if (box.windowTitle().isEmpty()) {
        // Asking for the window id creates the native window now, so windowHandle() is not null
        // before the box is shown.
        box.winId();
        if (QWindow* window = box.windowHandle()) window->setTitle(QStringLiteral(" "));
    }
}

// Both the designed colours and the shown colours are stored, so ApplyLook can later remap each
// label to another look.
void SetLabelColours(QLabel& label, const QColor& designFore, const QColor& designBack) {
    // The designed pair is kept, so that a change of the desktop's look can show it again.
    label.setProperty("teerollDesignFore", designFore);
    label.setProperty("teerollDesignBack", designBack);
    const auto [fore, back] = LookColours(CurrentLook(), designFore, designBack);
    QPalette palette = label.palette();
    // Returns early only when both colours and auto-fill already match, so an unchanged label gets
    // no new palette.
    if (palette.color(QPalette::WindowText) == fore && palette.color(QPalette::Window) == back &&
        label.autoFillBackground())
        return;
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::Window, back);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
}

namespace {

// Pictures are graphics to a screen reader, not empty panes.
QAccessibleInterface* PictureAccessible(const QString& className, QObject* object) {
    // Null for every other class lets Qt fall back to its usual accessible interfaces.
    if (className == QLatin1String("teeroll::PictureView") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

}  // namespace

PictureView::PictureView(QWidget* parent, const QString& name, const TwipBox& box) : QWidget(parent) {
    // The static initialiser runs once, on the first PictureView made, so the factory is installed
    // a single time.
    static const bool factoryInstalled = (QAccessible::installFactory(PictureAccessible), true);
    (void)factoryInstalled;
    setObjectName(name);
    Place(*this, box);
}

void PictureView::SetPicture(const QString& picture) {
    // The same picture name again causes no repaint.
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void PictureView::SetPictureSize(QSize size) {
    pictureSize_ = size;
    update();
}

void PictureView::SetBackground(const QColor& colour) {
    background_ = colour;
    update();
}

void PictureView::SetBorder(Border border) {
    border_ = border;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect inner = rect();
    // The sunken border takes two pixels on each side, the lineWidth of the frame drawn below.
    if (border_ == Border::Sunken) inner.adjust(2, 2, -2, -2);
    if (background_.isValid()) painter.fillRect(inner, background_);
    if (!picture_.isEmpty()) {
        // With no picture size set, the picture is scaled to the whole inner area; otherwise the
        // zoomed size is centred and may spill past the border.
        const QSize size = pictureSize_.isValid() ? Zoomed(pictureSize_) : inner.size();
        const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, inner);
        painter.drawPixmap(target.topLeft(), PictureStore::Pixmap(picture_, size, devicePixelRatioF()));
    }
    // The frame is drawn after the picture so that the picture never covers it.
    if (border_ == Border::Sunken) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.frameShape = QFrame::Panel;
        option.state |= QStyle::State_Sunken;
        option.lineWidth = 2;
        option.midLineWidth = 0;
        style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
    }
}

void PictureView::mousePressEvent(QMouseEvent* event) {
    // Any press other than the left button clears the pending click.
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left press followed by a left release inside the widget counts, so dragging off
    // before release cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked();
}

}  // namespace teeroll
