// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "kit/twips.h"

namespace teeroll {
namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool Probing() {
    static const bool probing = !qEnvironmentVariableIsEmpty("TEEROLL_STARTUP_PROBE");
    return probing;
}
// Each step's wall clock and the main thread's CPU time by then: where the two part, the
// main thread waited (for the X server, the bus, or the other thread).
struct MarkTimes {
    const char* what;
    long long ns;
    long long threadCpuNs;
};
std::vector<MarkTimes> g_marks;

long long& LanguageCost() {
    static long long ns = 0;
    return ns;
}

// Whether a shared library whose path holds `part` is mapped into the process.
bool Mapped(const char* part) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// With TEEROLL_STARTUP_SMAPS set to a file's path, the process's memory map with what each
// mapping holds resident goes there, to see where the memory at the dialog went.
void CopySmaps() {
    const QByteArray path = qgetenv("TEEROLL_STARTUP_SMAPS");
    if (path.isEmpty()) return;
    std::ifstream in("/proc/self/smaps");
    std::ofstream out(path.constData());
    out << in.rdbuf();
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The steps of start-up seen from the event loop: the first of each event to its window.
struct Step {
    QEvent::Type type;
    const char* object;
    const char* mark;
};
constexpr Step kSteps[] = {
    {QEvent::WinIdChange, "Form2", "dialog_built"},    {QEvent::Show, "Form2", "dialog_show"},
    {QEvent::Expose, "Form1Window", "main_window_exposed"}, {QEvent::Paint, "Form1", "main_window_paint"},
    {QEvent::Expose, "Form2Window", "dialog_exposed"}, {QEvent::Paint, "Form2", "dialog_paint"},
};

class Probe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        for (std::size_t i = 0; i < std::size(kSteps); ++i) {
            if (seen_[i] || event->type() != kSteps[i].type || watched->objectName() != QLatin1String(kSteps[i].object))
                continue;
            seen_[i] = true;
            StartupMark(kSteps[i].mark);
        }
        if (event->type() == QEvent::Paint && !done_ && watched->objectName() == QLatin1String("Form2")) {
            done_ = true;
            // Report once the painted frame has been handed to the display.
            QTimer::singleShot(0, [] {
                const long long painted = NowNs();
                for (const MarkTimes& m : g_marks) std::printf("mark %s %lld %lld\n", m.what, m.ns, m.threadCpuNs);
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                // CPU time as well: on a loaded machine it says more than the wall clock.
                std::printf("cpu_ns %lld\nlanguage_cpu_ns %lld\n",
                            static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec, LanguageCost());
                std::printf("painted_ns %lld\nrss_kib %ld\nsound_loaded %d\nhelp_loaded %d\nzoom %g\n",
                            painted, ResidentKiB(),
                            Mapped("libpulse") || Mapped("teeroll_wave") ? 1 : 0, Mapped("libQt6Help") ? 1 : 0,
                            Zoom());
                std::fflush(stdout);
                CopySmaps();
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool done_ = false;
    std::array<bool, std::size(kSteps)> seen_{};
};

}  // namespace

void ReportLanguageCost(long long cpuNs) { LanguageCost() = cpuNs; }

void InstallStartupProbe() {
    if (!Probing()) return;
    qApp->installEventFilter(new Probe(qApp));
}

void StartupMark(const char* what) {
    if (!Probing()) return;
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    g_marks.push_back({what, NowNs(), static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec});
}

}  // namespace teeroll
