// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/number_field.h"

#include <limits>

namespace teeroll {

NumberKind ParseInt16(std::string_view token, Int16& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '-' || token[i] == '+')) {
        negative = token[i] == '-';
        ++i;
    }
    if (i == token.size()) return NumberKind::NotNumber;
    // The cap holds magnitude below 327690, so however many digits come it never overflows, and
    // any value past 32768 stays past the range.
    long magnitude = 0;
    for (; i < token.size(); ++i) {
        if (token[i] < '0' || token[i] > '9') return NumberKind::NotNumber;
        // Past the range already: stop growing, the digits still have to be checked.
        if (magnitude <= 32768) magnitude = magnitude * 10 + (token[i] - '0');
    }
    long signedValue = negative ? -magnitude : magnitude;
    // "-32768" gives magnitude 32768 and then -32768, a Number; "32768" or "40000" is OutOfRange.
    if (signedValue < std::numeric_limits<Int16>::min() ||
        signedValue > std::numeric_limits<Int16>::max()) {
        return NumberKind::OutOfRange;
    }
    // `value` is written only here, so a caller's old value survives NotNumber and OutOfRange.
    value = static_cast<Int16>(signedValue);
    return NumberKind::Number;
}

}  // namespace teeroll
