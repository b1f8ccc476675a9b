// SPDX-License-Identifier: GPL-3.0-or-later
// Sound through the main window: the dice of a roll show once its sound has played, while
// the window goes on taking events; the Options menu's item switches the sound off; a close
// asked for meanwhile is taken at once. Needs an audio output device, else skips.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <span>
#include <thread>

#include "engine/random_source.h"
#include "ui/main_window.h"
#include "ui/media/wav_file.h"

namespace teeroll {
namespace {

double SecondsOfDice1() {
    QFile wav("dice1.wav");
    if (!wav.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = wav.readAll();
    const auto layout = ReadWavLayout(std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                static_cast<std::size_t>(bytes.size())));
    return layout ? layout->Seconds() : 0;
}

double SecondsToClick(QWidget* button) {
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class WindowSound : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString previous = QDir::currentPath();
    ClockRandom random;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/dice1.wav", "dice1.wav"));
        window = std::make_unique<MainWindow>(random);
        window->show();
        if (window->GameEffects().WaveOutputDevices() == 0)
            GTEST_SKIP() << "no audio output device: start a PulseAudio server (./test.sh starts one with a null sink)";
        // A game as start-up and the New Game dialog leave it: sounds on, one player.
        Game& game = window->GameEngine();
        GameState& s = game.State();
        s.SoundOn = -1;
        game.Display().SoundsCaption = "Sounds On";
        game.Display().SoundsChecked = true;
        s.PlayerNames[1] = "Ann";
        s.PlayerCount = 1;
        for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
        game.StartGame();
        window->Render();
    }
    void TearDown() override {
        window.reset();
        QDir::setCurrent(previous);
    }
};

TEST_F(WindowSound, TheDiceShowAfterTheirSoundAndTheWindowGoesOnMeanwhile) {
    auto* roll = window->findChild<QPushButton*>("SSCommand1");
    auto* total = window->findChild<QLabel*>("DieTotal");
    auto* sounds = window->findChild<QAction*>("Sounds_cmd");
    ASSERT_TRUE(roll && total && sounds);

    const double length = SecondsOfDice1();
    ASSERT_GT(length, 0.2);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_LT(SecondsToClick(roll), 0.1) << "the click waits for nothing";
    EXPECT_TRUE(window->Controller().Busy());
    EXPECT_TRUE(total->text().isEmpty()) << "no dice before their sound";
    // The event loop turns while the sound plays: a timer fires in the middle of it.
    bool ticked = false;
    QTimer::singleShot(int(length * 500), [&] { ticked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !total->text().isEmpty(); }, int(length * 1000) + 3000));
    const double shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(ticked);
    EXPECT_GE(shown, length - 0.02) << "the dice came before the sound's end";
    EXPECT_EQ(window->GameEngine().State().RollStage, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->Controller().Busy(); }, 1000));

    sounds->trigger();
    EXPECT_EQ(window->GameEngine().State().SoundOn, 0);
    for (int die = 1; die <= 5; ++die) QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Image%1").arg(5 + die)), Qt::LeftButton);
    EXPECT_LT(SecondsToClick(roll), 0.1);
    EXPECT_FALSE(window->Controller().Busy()) << "no sound with the sounds off: the roll is over at once";
    EXPECT_EQ(window->GameEngine().State().RollStage, 3);
}

// The player closes the window from its title bar while the dice sound plays: the window
// goes at once, and the program ends without waiting on the game.
TEST_F(WindowSound, CloseDuringTheSoundIsTakenAtOnce) {
    auto* roll = window->findChild<QPushButton*>("SSCommand1");
    ASSERT_TRUE(roll);
    const double length = SecondsOfDice1();
    ASSERT_GT(length, 0.4);
    QWindow* handle = window->windowHandle();
    ASSERT_TRUE(handle);

    const auto start = std::chrono::steady_clock::now();
    std::thread windowSystem;
    QTimer::singleShot(0, [&] {
        // The window system's close arrives from outside the game's thread.
        windowSystem = std::thread([handle] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            QCoreApplication::postEvent(handle, new QCloseEvent);
        });
        roll->click();
    });
    bool lost = false;
    QTimer::singleShot(std::chrono::milliseconds(int(length * 1000) + 5000), [&] {
        lost = true;
        QCoreApplication::exit(1);
    });
    QApplication::exec();
    const double ended = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    windowSystem.join();

    EXPECT_FALSE(lost) << "the close was lost: the program still runs";
    EXPECT_LT(ended, length - 0.1) << "the close waited for the sound";
    EXPECT_FALSE(window->isVisible());
    // The window goes with the sound still playing: the sound ends, nothing is left behind.
    window.reset();
}

}  // namespace
}  // namespace teeroll

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
