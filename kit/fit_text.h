// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that fit their boxes. The layout was drawn for a narrower system font than today's
// desktops use: a box keeps its designed size and its text gets smaller instead.

#include <QString>
#include <utility>
#include <Qt>

#include <QList>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace teeroll {

// Makes the label's font smaller, a quarter point at a time, until `widest` fits its box
// (its own text when `widest` is empty); a wrapped label must fit in height too. Only ever
// shrinks, so it can be applied once for the widest text the box will hold.
void ShrinkToFit(QLabel& label, const QString& widest = {});

// Shows `text` whole when it fits, else cut with "..." (in the middle for file names, at the
// end for names), the whole text then in the tooltip. Names and file names have no bound
// on their length, so shrinking alone cannot make them fit.
void SetElidedText(QLabel& label, const QString& text, Qt::TextElideMode mode = Qt::ElideRight);

// Fits the label's text again after its box and font changed with the zoom: from the
// unshrunk font for ShrinkToFit, and cut afresh for SetElidedText.
void FitAgain(QWidget& widget);

// Makes a group box's title smaller until it fits the box's width; what the box holds keeps
// its font.
void ShrinkTitleToFit(QGroupBox& box);

// Push buttons side by side: one font for all, the largest at which every caption fits the
// style's contents rectangle of its button, together with `widest` for a button whose caption
// changes (by object name). Fitted again at every zoom.
void ShrinkCaptionsToFit(const QList<QPushButton*>& buttons, const QList<std::pair<QString, QString>>& widest = {});

// Radio buttons or check boxes of one group: one font for all, the largest at which every
// text fits beside its indicator. Fitted again at every zoom.
void ShrinkChoicesToFit(const QList<QAbstractButton*>& choices);

// Numbers that stand side by side in one window share one size: every label takes the
// smallest font any of them needed to fit. Shared again at every zoom, after each has been
// fitted again on its own.
void ShareSmallestFont(const QList<QLabel*>& labels);

// The whole text a label was given through SetElidedText.
QString FullText(const QLabel& label);

}  // namespace teeroll
