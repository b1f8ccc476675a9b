// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule for a name typed in a box (a player's, a course's): one line, no invisible
// formatting characters (bidi controls, zero-width ones, a byte order mark: a name could
// show as another), and no longer than kMaxNameBytes in UTF-8. A keystroke or a paste that
// would break it is not taken; a pasted line break becomes a blank.

#include <QValidator>

#include "engine/text_limits.h"

namespace teeroll {

class NameValidator : public QValidator {
public:
    explicit NameValidator(QObject* parent, int maxBytes = kMaxNameBytes) : QValidator(parent), maxBytes_(maxBytes) {}
    State validate(QString& input, int& pos) const override;

private:
    int maxBytes_;
};

}  // namespace teeroll
