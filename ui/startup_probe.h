#pragma once
// Start-up measurement: with TEEROLL_STARTUP_PROBE set, the program prints the wall-clock
// time (ns) and its resident memory (kB) once the New Game dialog has been painted over the
// main window, and exits. bench/startup runs it beside a bare Qt window.

namespace teeroll {

void InstallStartupProbe();

// The CPU time the choice and loading of the language took, for the probe to report.
void ReportLanguageCost(long long cpuNs);

}  // namespace teeroll
