// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_text.h"

namespace teeroll {

std::string NumberText(long value) {
    std::string digits = std::to_string(value);
    // A value of zero or more gets a blank where the minus sign would stand: 5 gives " 5" and -5
    // gives "-5".
    return value < 0 ? digits : " " + digits;
}

long TextNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    constexpr long kLimit = 1'000'000'000L;  // far beyond any sum of 18 short scores
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Once value reaches kLimit, further digits are read but no longer added; any other
        // character ends the number, so "12a" gives 12 and "-" alone gives 0.
        if (value < kLimit) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

}  // namespace teeroll
