// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers on screen stand after one blank, the place of a minus sign (" 5", "-5"); a number
// read back from a screen text skips leading blanks and counts an empty or non-numeric
// text as 0.

#include <string>
#include <string_view>

namespace teeroll {

std::string NumberText(long value);
long TextNumber(std::string_view text);

}  // namespace teeroll
