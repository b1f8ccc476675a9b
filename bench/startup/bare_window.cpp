// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets window of the main window's size (626 x 458 below a menu bar at 100 %, or
// the width and height given): prints the wall-clock time (ns) and resident memory (kB) once
// it has been painted, and the CPU time it took, and exits. Given a second width and height,
// it also opens an empty dialog of that size over the window, as Teeroll opens its New Game
// dialog, and reports once the dialog has been painted: what a second window costs by itself.

#include <QApplication>
#include <QBackingStore>
#include <QDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long long NowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The steps of start-up, as Teeroll's probe prints them.
long long g_main = 0, g_application = 0, g_shown = 0, g_exposed = 0, g_paint = 0;

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// As Teeroll's probe: TEEROLL_STARTUP_SMAPS names a file for the memory map at the paint.
void CopySmaps() {
    const char* path = std::getenv("TEEROLL_STARTUP_SMAPS");
    if (!path || !*path) return;
    std::ifstream in("/proc/self/smaps");
    std::ofstream out(path);
    out << in.rdbuf();
}

void Report() {
    const long long painted = NowNs();
    std::printf("mark main %lld\nmark application %lld\nmark main_window_shown %lld\n"
                "mark main_window_exposed %lld\nmark main_window_paint %lld\n",
                g_main, g_application, g_shown, g_exposed, g_paint);
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    std::printf("cpu_ns %lld\n", static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    std::printf("painted_ns %lld\nrss_kib %ld\n", painted, ResidentKiB());
    std::fflush(stdout);
    CopySmaps();
    std::_Exit(0);
}

// Reports after its first paint, once that frame has gone to the display.
template <class Base>
class Reporting : public Base {
public:
    using Base::Base;
    bool reports = true;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            if (!g_paint) g_paint = NowNs();
            if (reports) QTimer::singleShot(0, [] { Report(); });
        }
        return Base::event(e);
    }

private:
    bool painted_ = false;
};

class ExposeWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose && !g_exposed) g_exposed = NowNs();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    g_main = NowNs();
    QApplication app(argc, argv);
    g_application = NowNs();
    ExposeWatch watch;
    app.installEventFilter(&watch);
    Reporting<QMainWindow> window;
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    auto* canvas = new QWidget(&window);
    canvas->setFixedSize(argc > 2 ? std::atoi(argv[1]) : 626, argc > 2 ? std::atoi(argv[2]) : 458);
    window.setCentralWidget(canvas);
    window.show();
    g_shown = NowNs();
    if (argc > 4) {
        window.reports = false;
        auto* dialog = new Reporting<QDialog>(&window);
        dialog->setFixedSize(std::atoi(argv[3]), std::atoi(argv[4]));
        dialog->setModal(true);
        // As Teeroll's dialog: its window and pixel buffer made before it is shown.
        dialog->winId();
        if (QBackingStore* store = dialog->backingStore()) store->resize(dialog->size());
        dialog->show();
    }
    return app.exec();
}
