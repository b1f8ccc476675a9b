// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the player reads or hears. The engine knows no toolkit: it asks Translate, which
// the window layer points at its translator; without one the English source stands.
// lupdate reads the Translate(...) calls (run with -tr-function-alias translate+=Translate)
// and the marks below, so every text is extracted where it is written.

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace teeroll {

// context and source as written in the code; disambiguation tells apart equal English words;
// n >= 0 picks the plural form for n and fills in %n.
using TextTranslator = std::string (*)(const char* context, const char* source,
                                       const char* disambiguation, int n);

void SetTextTranslator(TextTranslator translator);

std::string Translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// The English reading of a source: %n filled in, "(s)" read as "" for 1 and "s" otherwise.
std::string EnglishText(std::string_view source, int n);

// Decimal numbers in the player's form ("0,25" in German): the window layer, which knows the
// language, points this at its own; without one the C form ("0.25") stands. `sign` puts a
// plus before a positive number.
using DecimalFormatter = std::string (*)(double value, int decimals, bool sign);
void SetDecimalFormatter(DecimalFormatter formatter);
std::string DecimalText(double value, int decimals, bool sign);

// Fills %1 to %9 in one pass, so an argument that holds "%2" (a player's name) stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace teeroll
