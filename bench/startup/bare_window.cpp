// A bare Qt Widgets window of the main window's size (626 x 458 below a menu bar at 100 %, or
// the width and height given): prints the wall-clock time (ns) and resident memory (kB) once
// it has been painted, and exits.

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
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("painted_ns %lld\nrss_kib %ld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, ResidentKiB());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QMainWindow::event(e);
    }

private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    auto* canvas = new QWidget(&window);
    canvas->setFixedSize(argc > 2 ? std::atoi(argv[1]) : 626, argc > 2 ? std::atoi(argv[2]) : 458);
    window.setCentralWidget(canvas);
    window.show();
    return app.exec();
}
