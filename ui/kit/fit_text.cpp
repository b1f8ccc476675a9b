#include "ui/kit/fit_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace teeroll {
namespace {

constexpr double kSmallestPoints = 5;
constexpr char kFullTextProperty[] = "teerollFullText";

// Where a label lays its text: inside the frame and margin, and, beside a frame, an indent
// of half an "x" on an aligned side, as QLabel itself reckons.
QRect TextRoom(const QLabel& label, const QFont& font) {
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0) indent = QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - label.margin();
    if (indent > 0) {
        if (label.alignment() & Qt::AlignLeft) room.setLeft(room.left() + indent);
        if (label.alignment() & Qt::AlignRight) room.setRight(room.right() - indent);
    }
    return room;
}

bool Fits(const QLabel& label, const QFont& font, const QString& text) {
    const QRect room = TextRoom(label, font);
    const QFontMetrics metrics(font);
    if (label.wordWrap()) {
        const QRect need = metrics.boundingRect(room, Qt::TextWordWrap | int(label.alignment()), text);
        return need.width() <= room.width() && need.height() <= room.height();
    }
    return metrics.horizontalAdvance(text) <= room.width();
}

}  // namespace

void ShrinkToFit(QLabel& label, const QString& widest) {
    const QString& text = widest.isEmpty() ? label.text() : widest;
    QFont font = label.font();
    bool changed = false;
    while (!Fits(label, font, text) && font.pointSizeF() - 0.25 >= kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        changed = true;
    }
    if (changed) label.setFont(font);
}

void SetElidedText(QLabel& label, const QString& text, Qt::TextElideMode mode) {
    if (label.property(kFullTextProperty).toString() == text && !text.isEmpty()) return;
    label.setProperty(kFullTextProperty, text);
    const QFont font = label.font();
    QString shown = text;
    if (!Fits(label, font, text)) shown = QFontMetrics(font).elidedText(text, mode, TextRoom(label, font).width());
    if (label.text() != shown) label.setText(shown);
    // A tooltip reads markup; the name must show as typed there too.
    const QString tip = shown == text ? QString()
                                      : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
                                            QStringLiteral("</p>");
    if (label.toolTip() != tip) label.setToolTip(tip);
    // A screen reader reads the whole name, not the cut one.
    const QString spoken = shown == text ? QString() : text;
    if (label.accessibleName() != spoken) label.setAccessibleName(spoken);
}

QString FullText(const QLabel& label) {
    const QVariant full = label.property(kFullTextProperty);
    return full.isValid() ? full.toString() : label.text();
}

}  // namespace teeroll
