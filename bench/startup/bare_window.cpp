// A bare Qt Widgets window of the main window's size (626 x 458 below a menu bar at 100 %, or
// the width and height given): prints the wall-clock time (ns) and resident memory (kB) once
// it has been painted, and the CPU time it took, and exits.

#include <QApplication>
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

class Window : public QMainWindow {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            g_paint = NowNs();
            QTimer::singleShot(0, [] {
                const long long painted = NowNs();
                std::printf("mark main %lld\nmark application %lld\nmark main_window_shown %lld\n"
                            "mark main_window_exposed %lld\nmark main_window_paint %lld\n",
                            g_main, g_application, g_shown, g_exposed, g_paint);
                timespec cpu{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                std::printf("cpu_ns %lld\n", static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
                std::printf("painted_ns %lld\nrss_kib %ld\n", painted, ResidentKiB());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QMainWindow::event(e);
    }

private:
    bool reported_ = false;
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
    Window window;
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    auto* canvas = new QWidget(&window);
    canvas->setFixedSize(argc > 2 ? std::atoi(argv[1]) : 626, argc > 2 ? std::atoi(argv[2]) : 458);
    window.setCentralWidget(canvas);
    window.show();
    g_shown = NowNs();
    return app.exec();
}
