// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys typed into a par or yards box, for the rule and for real boxes alike.

#include <vector>

#include "courses/editor/course_entry.h"

namespace teeroll::testing {

constexpr HoleBoxKind kPar = HoleBoxKind::Par;
constexpr HoleBoxKind kYards = HoleBoxKind::Yards;

struct KeyCase {
    HoleBoxKind box;
    const char* text;
    int selectionStart;
    int selectionLength;
    char key;
    bool passes;
};

inline const std::vector<KeyCase> kKeyCases = {
    {kPar, "", 0, 0, '1', false},
    {kPar, "", 0, 0, '0', false},
    {kPar, "", 0, 0, '2', false},
    {kPar, "", 0, 0, '3', true},
    {kPar, "", 0, 0, '4', true},
    {kPar, "", 0, 0, '9', true},
    {kPar, "4", 1, 0, '5', false},  // a second digit
    {kPar, "4", 0, 1, '5', true},   // typed over the selected 4
    {kPar, "4", 0, 0, '0', true},   // 04 is still 4
    {kPar, "", 0, 0, 'a', false},
    {kPar, "", 0, 0, ' ', false},
    {kPar, "", 0, 0, '-', false},
    {kPar, "", 0, 0, '.', false},
    {kPar, "4", 1, 0, '\b', true},
    {kYards, "", 0, 0, '0', false},
    {kYards, "", 0, 0, '1', true},
    {kYards, "99", 2, 0, '9', true},
    {kYards, "999", 3, 0, '9', false},
    {kYards, "100", 3, 0, '0', false},  // 1000
    {kYards, "385", 0, 0, '0', true},   // 0385 is 385
    {kYards, "385", 0, 3, '0', false},  // all replaced by 0
    {kYards, "385", 1, 1, '0', true},   // 305
    {kYards, "385", 1, 2, '9', true},   // 39
    {kYards, "12", 1, 0, 'x', false},
    {kYards, "", 0, 0, '\b', true},
};

}  // namespace teeroll::testing
