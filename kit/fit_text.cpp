// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/fit_text.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStringList>
#include <QVariant>
#include <algorithm>

#include "kit/twips.h"
#include "kit/zoom.h"

namespace teeroll {
namespace {

constexpr double kSmallestPoints = 5;
constexpr char kFullTextProperty[] = "teerollFullText";
constexpr char kElideModeProperty[] = "teerollElideMode";
constexpr char kFitPointsProperty[] = "teerollFitPoints";  // the font before shrinking, at 100 %
constexpr char kFitTextsProperty[] = "teerollFitTexts";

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

// The width a line needs in its box: its advance, and where the ink of its glyphs reaches
// past it (a tightened letter spacing narrows the advance, not the glyphs) on the side, or
// for a centred line on both sides, where the box's edge would cut it.
int NeededWidth(const QFontMetrics& metrics, const QString& text, Qt::Alignment alignment) {
    const int advance = metrics.horizontalAdvance(text);
    const QRect ink = metrics.boundingRect(text);
    const int right = std::max(0, ink.right() + 1 - advance), left = std::max(0, -ink.left());
    if (alignment & Qt::AlignHCenter) return advance + 2 * std::max(left, right);
    return advance + left + right;
}

bool Fits(const QLabel& label, const QFont& font, const QString& text) {
    const QRect room = TextRoom(label, font);
    const QFontMetrics metrics(font);
    if (label.wordWrap()) {
        const QRect need = metrics.boundingRect(room, Qt::TextWordWrap | int(label.alignment()), text);
        return need.width() <= room.width() && need.height() <= room.height();
    }
    return NeededWidth(metrics, text, label.alignment()) <= room.width();
}

// A quarter point smaller at a time until `fits` holds, or down to the smallest size.
template <class FitsAt>
void ShrinkUntil(QFont& font, FitsAt fits) {
    while (!fits(font) && font.pointSizeF() - 0.25 >= kSmallestPoints * Zoom())
        font.setPointSizeF(font.pointSizeF() - 0.25);
}

// Kept, so that a new zoom fits the box again from the unshrunk font.
void RememberUnshrunk(QWidget& widget) {
    if (!widget.property(kFitPointsProperty).isValid())
        widget.setProperty(kFitPointsProperty, widget.font().pointSizeF() / Zoom());
}

void Shrink(QLabel& label, const QStringList& texts, QFont font) {
    // The scorecard's hundred cells ask the same question: measured once per font, texts and
    // room. Every quarter point tried lays the text out again, which start-up waits for.
    static QHash<QString, QFont> fitted;
    const QSize box = label.contentsRect().size();
    const QString key = font.toString() + QLatin1Char('|') + texts.join(QChar(0)) +
                        QStringLiteral("|%1x%2|%3|%4|%5|%6|%7")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(label.margin())
                            .arg(label.indent())
                            .arg(label.frameWidth() > 0)
                            .arg(int(label.alignment()))
                            .arg(label.wordWrap());
    if (auto it = fitted.constFind(key); it != fitted.constEnd()) {
        font = *it;
    } else {
        for (const QString& text : texts) ShrinkUntil(font, [&](const QFont& f) { return Fits(label, f, text); });
        // A translation longer than the smallest size can hold: the letters closer together, as
        // the narrow number boxes have them.
        for (const QString& text : texts)
            if (!Fits(label, font, text) && !(font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 90))
                font.setLetterSpacing(QFont::PercentageSpacing, 90);
        fitted.insert(key, font);
    }
    if (font != label.font()) label.setFont(font);
}

void Elide(QLabel& label, const QString& text, Qt::TextElideMode mode) {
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

bool TitleFits(const QGroupBox& box, const QFont& font) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.fontMetrics = QFontMetrics(font);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return title.left() + QFontMetrics(font).horizontalAdvance(box.title()) <= box.width();
}

void FitTitle(QGroupBox& box, QFont font) {
    // What the box holds keeps its own font; only the title gets smaller.
    for (QObject* child : box.children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(widget->font());
    ShrinkUntil(font, [&](const QFont& f) { return TitleFits(box, f); });
    if (font != box.font()) box.setFont(font);
}

// Where the style lays a push button's caption.
bool CaptionFits(const QPushButton& button, const QFont& font, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.fontMetrics = QFontMetrics(font);
    option.text = text;
    option.features = button.isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // Captions stand in the middle of their buttons.
    return NeededWidth(QFontMetrics(font), text, Qt::AlignHCenter) <= room.width();
}

// Where the style lays a radio button's or check box's text, beside its indicator.
bool ChoiceFits(const QAbstractButton& choice, const QFont& font) {
    QStyleOptionButton option;
    option.initFrom(&choice);
    option.fontMetrics = QFontMetrics(font);
    option.text = choice.text();
    const auto element = qobject_cast<const QRadioButton*>(&choice) ? QStyle::SE_RadioButtonContents
                                                                     : QStyle::SE_CheckBoxContents;
    QRect room = choice.style()->subElementRect(element, &option, &choice);
    // The designed boxes of a row overlap: the text must stop where the next choice begins.
    for (const QWidget* next : choice.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (next != &choice && next->x() > choice.x() && next->y() < choice.geometry().bottom() &&
            next->geometry().bottom() > choice.y())
            room.setRight(std::min(room.right(), next->x() - choice.x() - 1));
    return NeededWidth(QFontMetrics(font), choice.text(), Qt::AlignLeft) <= room.width();
}

void FitChoices(const QList<QAbstractButton*>& choices) {
    QFont font = choices.front()->font();
    font.setPointSizeF(choices.front()->property(kFitPointsProperty).toDouble() * Zoom());
    for (QAbstractButton* choice : choices) ShrinkUntil(font, [&](const QFont& f) { return ChoiceFits(*choice, f); });
    for (QAbstractButton* choice : choices)
        if (choice->font() != font) choice->setFont(font);
}

void FitCaptions(const QList<QPushButton*>& buttons, const QList<std::pair<QString, QString>>& widest) {
    if (buttons.isEmpty()) return;
    QFont font = buttons.front()->font();
    font.setPointSizeF(buttons.front()->property(kFitPointsProperty).toDouble() * Zoom());
    for (QPushButton* button : buttons) {
        QStringList texts = {button->text()};
        for (const auto& [name, text] : widest)
            if (name == button->objectName()) texts << text;
        for (const QString& text : texts)
            ShrinkUntil(font, [&](const QFont& f) { return CaptionFits(*button, f, text); });
    }
    for (QPushButton* button : buttons)
        if (button->font() != font) button->setFont(font);
}

void ShareSmallest(const QList<QLabel*>& labels) {
    if (labels.isEmpty()) return;
    qreal smallest = labels.front()->font().pointSizeF();
    for (const QLabel* label : labels) smallest = std::min(smallest, label->font().pointSizeF());
    for (QLabel* label : labels) {
        if (label->font().pointSizeF() == smallest) continue;
        QFont font = label->font();
        font.setPointSizeF(smallest);
        label->setFont(font);
    }
}

}  // namespace

void ShrinkCaptionsToFit(const QList<QPushButton*>& buttons, const QList<std::pair<QString, QString>>& widest) {
    if (buttons.isEmpty() || !buttons.front()->parentWidget()) return;
    for (QPushButton* button : buttons) RememberUnshrunk(*button);
    FitCaptions(buttons, widest);
    WhenZoomed(*buttons.front()->parentWidget(), [buttons, widest] { FitCaptions(buttons, widest); });
}

void ShrinkChoicesToFit(const QList<QAbstractButton*>& choices) {
    if (choices.isEmpty() || !choices.front()->parentWidget()) return;
    for (QAbstractButton* choice : choices) RememberUnshrunk(*choice);
    FitChoices(choices);
    WhenZoomed(*choices.front()->parentWidget(), [choices] { FitChoices(choices); });
}

void ShareSmallestFont(const QList<QLabel*>& labels) {
    if (labels.isEmpty() || !labels.front()->window()) return;
    ShareSmallest(labels);
    WhenZoomed(*labels.front()->window(), [labels] { ShareSmallest(labels); });
}

void ShrinkToFit(QLabel& label, const QString& widest) {
    RememberUnshrunk(label);
    QStringList texts = label.property(kFitTextsProperty).toStringList();
    texts.append(widest.isEmpty() ? label.text() : widest);
    label.setProperty(kFitTextsProperty, texts);
    Shrink(label, {texts.back()}, label.font());
}

void SetElidedText(QLabel& label, const QString& text, Qt::TextElideMode mode) {
    if (label.property(kFullTextProperty).toString() == text && !text.isEmpty()) return;
    label.setProperty(kFullTextProperty, text);
    label.setProperty(kElideModeProperty, int(mode));
    Elide(label, text, mode);
}

void ShrinkTitleToFit(QGroupBox& box) {
    RememberUnshrunk(box);
    FitTitle(box, box.font());
}

void FitAgain(QWidget& widget) {
    auto* label = qobject_cast<QLabel*>(&widget);
    if (const QVariant points = widget.property(kFitPointsProperty); points.isValid()) {
        QFont unshrunk = widget.font();
        unshrunk.setPointSizeF(points.toDouble() * Zoom());
        if (auto* box = qobject_cast<QGroupBox*>(&widget)) FitTitle(*box, unshrunk);
        if (label) Shrink(*label, label->property(kFitTextsProperty).toStringList(), unshrunk);
    }
    if (!label) return;
    const QVariant full = label->property(kFullTextProperty);
    if (full.isValid())
        Elide(*label, full.toString(), Qt::TextElideMode(label->property(kElideModeProperty).toInt()));
}

QString FullText(const QLabel& label) {
    const QVariant full = label.property(kFullTextProperty);
    return full.isValid() ? full.toString() : label.text();
}

}  // namespace teeroll
