// Sound through the main window: ROLL DICE waits for the dice sound, and the Options
// menu's item switches it off. Needs an audio output device, else skips.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <span>

#include "engine/random_source.h"
#include "ui/main_window.h"
#include "ui/media/wav_file.h"

namespace teeroll {
namespace {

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

TEST_F(WindowSound, RollWaitsForTheDiceAndTheMenuSilencesThem) {
    auto* roll = window->findChild<QPushButton*>("SSCommand1");
    auto* sounds = window->findChild<QAction*>("Sounds_cmd");
    ASSERT_TRUE(roll && sounds);

    QFile wav("dice1.wav");
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray bytes = wav.readAll();
    const auto layout = ReadWavLayout(std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                static_cast<std::size_t>(bytes.size())));
    ASSERT_TRUE(layout.has_value());

    EXPECT_GE(SecondsToClick(roll), layout->Seconds() - 0.02);
    EXPECT_EQ(window->GameEngine().State().RollStage, 2);

    sounds->trigger();
    EXPECT_EQ(window->GameEngine().State().SoundOn, 0);
    for (int die = 1; die <= 5; ++die) window->GameEngine().ToggleRerollMark(die);
    EXPECT_LT(SecondsToClick(roll), 0.2) << "no sound with the sounds off";
    EXPECT_EQ(window->GameEngine().State().RollStage, 3);
}

}  // namespace
}  // namespace teeroll

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
