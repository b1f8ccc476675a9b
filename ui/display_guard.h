// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the display without Qt's abort: a program started where there is no display (a
// text console, ssh without forwarding) says so in one line and ends with an error code.

namespace teeroll {

// Held while QApplication is being made: Qt's own messages of that time are kept back, and
// should it fail to open a display, the program prints one line naming the variable tried
// and exits with code 1 instead of aborting with a core dump.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();  // hands what was kept back to Qt's usual output
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};

}  // namespace teeroll
