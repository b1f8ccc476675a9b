// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/local_text.h"

#include <cstdio>
#include <vector>

namespace teeroll {
namespace {

// Both hooks start null. Until the window layer sets them, the English and C fallbacks below are
// used.
TextTranslator translator = nullptr;
DecimalFormatter decimals = nullptr;

}  // namespace

void SetTextTranslator(TextTranslator t) { translator = t; }

std::string Translate(const char* context, const char* source, const char* disambiguation, int n) {
    if (translator) return translator(context, source, disambiguation, n);
    // Without a translator, a count of 0 or more is filled into the English source by EnglishText;
    // otherwise the source is returned as written.
    return n >= 0 ? EnglishText(source, n) : std::string(source);
}

void SetDecimalFormatter(DecimalFormatter formatter) { decimals = formatter; }

std::string DecimalText(double value, int places, bool sign) {
    if (decimals) return decimals(value, places, sign);
    char buffer[64];
    // For example, 3.254 with two places and sign gives "+3.25".
    std::snprintf(buffer, sizeof buffer, sign ? "%+.*f" : "%.*f", places, value);
    return buffer;
}

std::string EnglishText(std::string_view source, int n) {
    std::string text;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // "%n stroke(s)" reads "1 stroke" for n 1 and "3 strokes" for n 3. With n below 0, the
        // source is copied unchanged.
        if (n >= 0 && source.substr(i, 2) == "%n") {
            text += std::to_string(n);
            ++i;
        } else if (n >= 0 && source.substr(i, 3) == "(s)") {
            if (n != 1) text += 's';
            i += 2;
        } else {
            text += source[i];
        }
    }
    return text;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A marker with no matching argument is copied as written, so "%3" with two arguments
            // stays "%3".
            if (k < values.size()) {
                text += values[k];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace teeroll
