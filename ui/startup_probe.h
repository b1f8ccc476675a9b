// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up measurement: with TEEROLL_STARTUP_PROBE set, the program prints the wall-clock
// time (ns) and its resident memory (kB) once the New Game dialog has been painted over the
// main window, and exits. bench/startup runs it beside a bare Qt window. Each line
// "mark NAME NS" beside them gives when a step of start-up was reached, for the breakdown.

namespace teeroll {

void InstallStartupProbe();

// Notes when start-up reached `what` (a literal); nothing without the probe.
void StartupMark(const char* what);

// The CPU time the choice and loading of the language took, for the probe to report.
void ReportLanguageCost(long long cpuNs);

}  // namespace teeroll
