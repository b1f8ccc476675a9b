// SPDX-License-Identifier: GPL-3.0-or-later
// A Teeroll main window played by a program instead of a person, for the test that runs a
// network game between processes. It builds the program's own MainWindow, hosts or joins
// through the Game menu and its dialogs, and plays its seat by clicking the window's
// buttons by name; it closes every message box as a person would. At the end it prints
// what the window shows, read from the widgets:
//   card P NAME|CELL|...     the scorecard row of seat P (a cell won as a skin ends in '*')
//   end LABEL|LABEL|...      the End of Game window's cells
//   dice TEXT                the End of Game window's dice check
//
//   net_window_player host NAME   hosts seat 1 as NAME, seats 2 and 3 for network players,
//                                 seat 4 for CPU Club, a skins game; prints "listening PORT
//                                 CODE"
//   net_window_player join PORT CODE NAME   joins the host at 127.0.0.1
// The host leaves its End of Game window once its input closes.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSocketNotifier>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <unistd.h>

#include "engine/random_source.h"
#include "ui/main_window.h"

using namespace teeroll;

namespace {

void Print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}
void Log(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

template <class W = QWidget>
W* Named(QWidget* parent, const QString& name) {
    return parent ? parent->findChild<W*>(name) : nullptr;
}
QString TextOf(QWidget* parent, const QString& name) {
    const QLabel* label = Named<QLabel>(parent, name);
    return label ? label->text() : QString();
}
QWidget* OpenWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) return w;
    return nullptr;
}
// A click from the event loop, as a person's comes: what it opens (a message box, the End
// of Game window) may turn an event loop of its own while the players' timers go on.
void Click(QWidget* w, QPoint at = {}) {
    if (!w) return;
    QTimer::singleShot(0, w, [w, at] { QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at); });
}
void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

class Player : public QObject {
public:
    Player(MainWindow& window, QString name) : window_(window), name_(std::move(name)) {
        auto* tick = new QTimer(this);
        connect(tick, &QTimer::timeout, this, [this] { Tick(); });
        tick->start(20);
        // Where it stands, for a test that fails.
        auto* trace = new QTimer(this);
        connect(trace, &QTimer::timeout, this, [this] {
            const QWidget* modal = QApplication::activeModalWidget();
            Log(QStringLiteral("state: %1 modal %2 %3; hole %4, %5 to play, %6").arg(name_,
                modal ? modal->objectName() : QStringLiteral("none"),
                TextOf(const_cast<QWidget*>(modal), QString::fromLatin1(modal && modal->objectName() == QLatin1String("JoinDialog") ? "JoinStatus" : "NetStatus")),
                TextOf(&window_, QStringLiteral("HoleNum")), TextOf(&window_, QStringLiteral("Hacker")), TextOf(&window_, QStringLiteral("RollNum"))));
        });
        trace->start(2000);
        // A game that stalls ends the process rather than the test's patience.
        QTimer::singleShot(150000, this, [this] {
            Log(QStringLiteral("timed out: hole %1, %2 to play, %3").arg(TextOf(&window_, QStringLiteral("HoleNum")),
                                                                         TextOf(&window_, QStringLiteral("Hacker")),
                                                                         TextOf(&window_, QStringLiteral("RollNum"))));
            QCoreApplication::exit(3);
        });
    }

    // Set up the game in the dialog this process opens; true once it has been answered.
    std::function<bool(QWidget* dialog)> setUp;
    // After the report: how this process leaves the End of Game window.
    std::function<void(QWidget* endOfGame)> leave;

private:
    void Tick() {
        CloseMessages();
        if (QWidget* modal = QApplication::activeModalWidget();
            modal && setUp && (modal->objectName() == QLatin1String("Form2") || modal->objectName() == QLatin1String("JoinDialog"))) {
            if (setUp(modal)) setUp = nullptr;
            return;
        }
        if (reported_) return;
        if (QWidget* end = OpenWindow(QStringLiteral("Form5"))) return Report(end);
        Play();
    }

    // A person reads a message of the game and closes it with OK.
    void CloseMessages() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            Log(QStringLiteral("message: %1").arg(box->text()));
            Click(box->button(QMessageBox::Ok));
        }
    }

    // One click when it is this window's turn and the last click has shown its effect.
    void Play() {
        if (TextOf(&window_, QStringLiteral("Hacker")) != name_) return;
        const QString seen = Seen();
        // The host may have been busy with the last move and refused it: after a while, again.
        if (seen == lastSeen_ && sinceClick_.isValid() && !sinceClick_.hasExpired(500)) return;
        lastSeen_ = seen;
        sinceClick_.start();
        if (TextOf(&window_, QStringLiteral("RollNum")) == QLatin1String("Roll's Left = 3"))
            return Click(Named(&window_, QStringLiteral("SSCommand1")));
        if (TextOf(&window_, QStringLiteral("Note")) != QLatin1String("Choose a Poker hand"))
            return Click(Named(&window_, QStringLiteral("SSCommand2")));
        for (int k = 1; k <= kCategories; ++k) {
            QWidget* category = Named(&window_, QStringLiteral("Command%1").arg(k));
            if (category && category->isVisible()) return Click(category);
        }
    }

    // What a click changes.
    QString Seen() const {
        QStringList seen;
        for (const char* name : {"Hacker", "RollNum", "Note", "HoleNum", "DieTotal"})
            seen << TextOf(&window_, QString::fromLatin1(name));
        for (int k = 1; k <= kCategories; ++k)
            if (QWidget* category = Named(&window_, QStringLiteral("Command%1").arg(k))) seen << QString(category->isVisible() ? u'1' : u'0');
        return seen.join(u'|');
    }

    void Report(QWidget* end) {
        const QLabel* dice = Named<QLabel>(end, QStringLiteral("DiceCheck"));
        if (!dice) return;
        reported_ = true;
        QString out;
        for (int p = 1; p <= kSeats; ++p) {
            QStringList row{TextOf(&window_, QStringLiteral("Player%1").arg(p))};
            for (int k = 0; k <= 20; ++k) {
                const QLabel* cell = Named<QLabel>(&window_, QStringLiteral("Golfer%1_%2").arg(p).arg(k));
                if (!cell) continue;
                // A hole won as a skin is drawn white on red, whatever the desktop's look.
                const bool skin = cell->property("teerollDesignBack").value<QColor>() == QColor(Qt::red);
                row << cell->text() + (skin ? QStringLiteral("*") : QString());
            }
            out += QStringLiteral("card %1 %2\n").arg(p).arg(row.join(u'|'));
        }
        QStringList cells;
        for (int n = 1; n <= 29; ++n)
            if (const QLabel* label = Named<QLabel>(end, QStringLiteral("Label%1").arg(n))) cells << label->text();
        out += QStringLiteral("end %1\ndice %2\n").arg(cells.join(u'|'), dice->text());
        Print(out);
        if (leave) leave(end);
    }

    MainWindow& window_;
    QString name_;
    QString lastSeen_;
    QElapsedTimer sinceClick_;
    bool reported_ = false;
};

// Typed into the port field; leaving the field is what makes the host listen there.
void ChoosePort(QWidget* dialog, int port) {
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    auto* netPort = Named<QSpinBox>(dialog, QStringLiteral("NetPort"));
    TypeInto(netPort, QString::number(port));
    QTest::keyClick(netPort, Qt::Key_Tab);
}

// A port of its own, so that other runs of the test beside it do not meet this one; then
// seats 2 and 3 for network players, seat 4 for the computer, and OK once both have joined.
struct Hosting {
    int stage = 0;
    int port = 0;
    QElapsedTimer since;

    bool SetUp(QWidget* dialog, const QString& name) {
        const QString status = TextOf(dialog, QStringLiteral("NetStatus"));
        if (stage == 0) {
            TypeInto(Named(dialog, QStringLiteral("Text1")), name);
            port = 20000 + int(getpid() % 20000);
            ChoosePort(dialog, port);
            since.start();
            stage = 1;
        } else if (stage == 1) {
            if (status.startsWith(QStringLiteral("Cannot listen")) || since.hasExpired(1000)) {
                if (status.startsWith(QStringLiteral("Cannot listen"))) port = port >= 60000 ? 20000 : port + 1;
                ChoosePort(dialog, port);
                since.start();
            } else if (status.contains(QStringLiteral("port %1.").arg(port))) {
                // The seat lists by keyboard: the network player is the last choice.
                for (int seat : {2, 3}) {
                    auto* kind = Named<QComboBox>(dialog, QStringLiteral("Seat%1Kind").arg(seat));
                    kind->setFocus();
                    QTest::keyClick(kind, Qt::Key_End);
                }
                auto* computer = Named<QComboBox>(dialog, QStringLiteral("Seat4Kind"));
                computer->setFocus();
                for (int i = computer->findText(QStringLiteral("Club")); i > 0; --i) QTest::keyClick(computer, Qt::Key_Down);
                Print(QStringLiteral("listening %1 %2\n").arg(port).arg(TextOf(dialog, QStringLiteral("NetCode"))));
                stage = 2;
            }
        } else {
            for (int seat : {2, 3})
                if (Named<QLineEdit>(dialog, QStringLiteral("Text%1").arg(seat))->text().isEmpty()) return false;
            // OK is refused while a player's share of the dice is still on its way: again later.
            if (since.isValid() && !since.hasExpired(300)) return false;
            since.start();
            Click(Named(dialog, QStringLiteral("Skins")));
            auto* list = Named<QListWidget>(dialog, QStringLiteral("File1"));
            Click(list->viewport(), list->visualItemRect(list->item(0)).center());
            Click(Named(dialog, QStringLiteral("SSCommand1")));
        }
        return false;
    }
};

// A join the host did not take yet (it may be choosing its port) is tried again, as a
// person would.
bool SetUpJoining(QWidget* dialog, const QStringList& args) {
    static QElapsedTimer since;
    auto* join = Named<QPushButton>(dialog, QStringLiteral("JoinOk"));
    if (!join->isEnabled() || (since.isValid() && !since.hasExpired(500))) return false;
    since.start();
    TypeInto(Named(dialog, QStringLiteral("JoinAddress")), QStringLiteral("127.0.0.1"));
    TypeInto(Named(dialog, QStringLiteral("JoinPort")), args[2]);
    TypeInto(Named(dialog, QStringLiteral("JoinCode")), args[3]);
    TypeInto(Named(dialog, QStringLiteral("JoinName")), args[4]);
    Click(join);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool host = args.size() == 3 && args[1] == QLatin1String("host");
    const bool join = args.size() == 5 && args[1] == QLatin1String("join");
    if (!host && !join) {
        Print(QStringLiteral("usage: net_window_player host NAME | join PORT CODE NAME\n"));
        return 2;
    }
    ClockRandom random;
    MainWindow window(random);
    window.show();
    const auto action = [&window](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
    if (action("Sounds_cmd")->isChecked()) action("Sounds_cmd")->trigger();
    if (!action("ComputerAtOnce_cmd")->isChecked()) action("ComputerAtOnce_cmd")->trigger();

    Player player(window, host ? args[2] : args[4]);
    Hosting hosting;
    // The host stays at its End of Game until the joined players have read its last word:
    // the test then closes its input, and it leaves by the window's button.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(false);
    player.leave = [&input](QWidget* end) {
        QObject::connect(&input, &QSocketNotifier::activated, end, [end, &input] {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) > 0) return;
            input.setEnabled(false);
            Click(Named(end, QStringLiteral("Command1")));
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
        input.setEnabled(true);
    };
    if (host) {
        player.setUp = [&](QWidget* dialog) { return hosting.SetUp(dialog, args[2]); };
    } else {
        // A joined player leaves at once: the host has nothing more to send.
        player.leave = [](QWidget* end) {
            Click(Named(end, QStringLiteral("Command1")));
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        };
    }
    if (host) {
        QTimer::singleShot(0, action("HostNetworkGame_cmd"), &QAction::trigger);
    } else {
        player.setUp = [&args](QWidget* dialog) { return SetUpJoining(dialog, args); };
        QTimer::singleShot(0, action("JoinNetworkGame_cmd"), &QAction::trigger);
    }
    return app.exec();
}
