// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label's name for screen readers, kept without the cost of setAccessibleName: that one
// makes the label's accessibility object at once, even with no screen reader listening,
// which for the hundred scorecard cells measurably slowed start-up. Here the name is only
// stored, read when a screen reader asks, and a change is told only while one listens.

class QLabel;
class QString;

namespace teeroll {

// Call it before the label is first given text: that makes the label's accessibility
// object, which from then on says the text. An empty name keeps the label silent.
void SetSpokenName(QLabel& label, const QString& name);

}  // namespace teeroll
