// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/name_validator.h"

namespace teeroll {

// Replaces each line break with a blank, a CR LF pair with one blank that pulls the cursor back
// one when both lie before it ("a\r\nb", cursor 4, becomes "a b", cursor 3), then rejects any
// remaining format or control character or more than maxBytes_ UTF-8 bytes; otherwise accepts the
// rewritten text.
QValidator::State NameValidator::validate(QString& input, int& pos) const {
    QString line;
    line.reserve(input.size());
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        const bool pair = c == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n';
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            line += u' ';
            if (pair) {
                if (i + 1 < pos) --newPos;
                ++i;
            }
        } else {
            line += c;
        }
    }
    for (const char32_t c : line.toUcs4())
        if (QChar::category(c) == QChar::Other_Format || QChar::category(c) == QChar::Other_Control) return Invalid;
    if (line.toUtf8().size() > maxBytes_) return Invalid;
    input = line;
    pos = newPos;
    return Acceptable;
}

}  // namespace teeroll
