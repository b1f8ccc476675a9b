// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one whole one-player game in an unmodified Teeroll program, loaded into it with
// LD_PRELOAD, and writes what it saw to the file named by TEEROLL_DRIVER_REPORT:
//   help FOUND-PATH | help missing      the toolbar's Help button
//   hint TEXT                           the Hint item during the first turn
//   first_roll_ms MS                    how long the first roll's dice waited for its sound
//   end_of_game                         the End of Game window opened
//   working_folder PATH
// The program's windows are found by their object names; nothing in the program knows
// about the driver.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Driver : public QObject {
public:
    explicit Driver(std::FILE* report) : report_(report) {
        // Two timers: Qt does not fire a timer again while its own handler runs, and the
        // window's handlers wait in modal windows that the other timer answers.
        connect(&play_, &QTimer::timeout, this, [this] { Play(); });
        connect(&answer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) HandleModal(modal);
        });
        play_.start(20);
        answer_.start(20);
    }

private:
    void Say(const QString& line) {
        std::fprintf(report_, "%s\n", line.toUtf8().constData());
        std::fflush(report_);
    }

    static QWidget* TopLevel(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(name)) return w;
        return nullptr;
    }

    template <typename T>
    static T* Child(QWidget* window, const QString& name) {
        T* child = window->findChild<T*>(name);
        return child && child->isVisible() && child->isEnabled() ? child : nullptr;
    }

    void Play() {
        if (QApplication::activeModalWidget()) return;
        QWidget* main = TopLevel("Form1");
        if (!main) return;
        if (finished_) {
            main->close();
            return;
        }
        if (!helpAsked_) {
            helpAsked_ = true;
            if (auto* help = main->findChild<QAction*>(QStringLiteral("btn4"))) help->trigger();
            return;
        }
        // Every turn: one roll, Accept, then the first category still open.
        switch (phase_) {
        case Phase::Roll:
            if (auto* roll = Child<QAbstractButton>(main, QStringLiteral("SSCommand1"))) {
                if (!firstRollTimed_) rollClock_.start();
                roll->click();
                phase_ = Phase::Accept;
            }
            return;
        case Phase::Accept:
            if (!firstRollTimed_) {
                // The dice show once the roll's sound has played; the window goes on meanwhile.
                auto* total = main->findChild<QLabel*>(QStringLiteral("DieTotal"));
                if (!total || total->text().isEmpty()) return;
                firstRollTimed_ = true;
                Say(QStringLiteral("first_roll_ms %1").arg(rollClock_.elapsed()));
            }
            if (!hintAsked_) {
                hintAsked_ = true;
                if (auto* hint = main->findChild<QAction*>(QStringLiteral("Hint_cmd"))) hint->trigger();
                // The rest of the game is played quietly.
                if (auto* sounds = main->findChild<QAction*>(QStringLiteral("Sounds_cmd"))) sounds->trigger();
                return;
            }
            if (auto* accept = Child<QAbstractButton>(main, QStringLiteral("SSCommand2"))) {
                accept->click();
                phase_ = Phase::Claim;
            }
            return;
        case Phase::Claim:
            for (int k = 1; k <= 18; ++k) {
                if (auto* category = Child<QAbstractButton>(main, QStringLiteral("Command%1").arg(k))) {
                    phase_ = Phase::Roll;
                    category->click();
                    return;
                }
            }
            return;
        }
    }

    void HandleModal(QWidget* modal) {
        const QString name = modal->objectName();
        if (name == QLatin1String("Form2")) {
            auto* player = modal->findChild<QLineEdit*>(QStringLiteral("Text1"));
            auto* courses = modal->findChild<QListWidget*>(QStringLiteral("File1"));
            auto* ok = modal->findChild<QAbstractButton*>(QStringLiteral("SSCommand1"));
            if (!player || !courses || !ok || courses->count() == 0) return;
            player->setText(QStringLiteral("Ann"));
            courses->setCurrentRow(0);
            Say(QStringLiteral("working_folder %1").arg(QDir::currentPath()));
            Say(QStringLiteral("course %1").arg(courses->item(0)->text()));
            ok->click();
        } else if (name == QLatin1String("HelpWindow")) {
            auto* text = modal->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
            Say(QStringLiteral("help %1").arg(text ? text->source().toLocalFile() : QString()));
            modal->close();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->windowTitle() == QLatin1String("Hint"))
                Say(QStringLiteral("hint %1").arg(box->text().section(QLatin1Char('\n'), 0, 0)));
            else if (box->windowTitle() == QLatin1String("Teeroll Help not available"))
                Say(QStringLiteral("help missing"));
            box->accept();
        } else if (name == QLatin1String("Form5")) {
            Say(QStringLiteral("end_of_game"));
            finished_ = true;
            if (auto* newGame = modal->findChild<QAbstractButton*>(QStringLiteral("Command1"))) newGame->click();
        }
    }

    std::FILE* report_;
    QTimer play_;
    QTimer answer_;
    enum class Phase { Roll, Accept, Claim };
    Phase phase_ = Phase::Roll;
    bool firstRollTimed_ = false;
    QElapsedTimer rollClock_;
    bool helpAsked_ = false;
    bool hintAsked_ = false;
    bool finished_ = false;
};

void StartDriver() {
    const QByteArray path = qgetenv("TEEROLL_DRIVER_REPORT");
    if (path.isEmpty()) return;
    std::FILE* report = std::fopen(path.constData(), "w");
    if (!report) return;
    new Driver(report);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
