// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound path: the game's requests through SoundPlayer and the PulseAudio
// module to the sound server. The tests that need an output device skip without one;
// ./test.sh provides a PulseAudio server with a null sink.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <span>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/game.h"
#include "tests/support/fakes.h"
#include "ui/media/sound_player.h"
#include "ui/media/wav_file.h"

namespace teeroll::testing {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Records the game's sound calls and passes them on to the real player.
class PlayerEffects : public FakeEffects {
public:
    SoundPlayer player;
    Clock::time_point start = Clock::now();
    std::vector<double> messageAt;  // seconds after start

    int WaveOutputDevices() override {
        FakeEffects::WaveOutputDevices();
        return player.WaveOutputDevices();
    }
    void PlayWave(std::string_view fileName) override {
        FakeEffects::PlayWave(fileName);
        player.PlayWave(fileName);
    }
    void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) override {
        messageAt.push_back(SecondsSince(start));
        FakeEffects::ShowMessage(text, icon, title);
    }
};

bool SoundLibraryMapped() {
    std::ifstream maps("/proc/self/maps");
    const std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    return all.find("libpulse") != std::string::npos;
}

double WavSeconds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = file.readAll();
    const auto layout = ReadWavLayout(std::span(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                static_cast<std::size_t>(bytes.size())));
    return layout ? layout->Seconds() : 0;
}

QString Installed(const char* name) { return QCoreApplication::applicationDirPath() + "/" + name; }

// A game of one player whose working directory is a fresh folder, as the program's
// own directory is for the program.
class SoundGame : public ::testing::Test {
protected:
    PlayerEffects fx;
    ClockRandom random;
    Game game{fx, random};
    GameState& s = game.State();
    QTemporaryDir folder;
    QString previousDir = QDir::currentPath();

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        game.StartUp();
        s.PlayerNames[1] = "Ann";
        s.PlayerCount = 1;
        for (int h = 1; h <= 18; ++h) s.CoursePar[h] = 4;
        game.StartGame();
        fx.events.clear();
    }
    void TearDown() override { QDir::setCurrent(previousDir); }

    void Install(const char* name) { ASSERT_TRUE(QFile::copy(Installed(name), folder.filePath(name))) << name; }
    void Write(const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    double Timed(const std::function<void()>& handler) {
        fx.start = Clock::now();
        handler();
        return SecondsSince(fx.start);
    }
};

using SoundLoading = SoundGame;

// First in this file: once the sound library is in the process it cannot be taken out.
TEST_F(SoundLoading, SoundLibraryArrivesWithTheFirstRequestNotBefore) {
    if (SoundLibraryMapped()) GTEST_SKIP() << "the sound library was loaded by an earlier test in this process";
    Install("dice3.wav");
    game.ToggleSounds();
    game.RollDice();
    game.ToggleRerollMark(2);
    game.RollDice();
    EXPECT_TRUE(fx.Only(RecordedEvent::DeviceQuery).empty()) << "sounds off ask nothing";
    EXPECT_FALSE(fx.player.ModuleLoaded());
    EXPECT_FALSE(SoundLibraryMapped());

    game.ToggleSounds();
    game.ToggleRerollMark(2);
    game.RollDice();
    EXPECT_EQ(fx.Only(RecordedEvent::DeviceQuery).size(), 1u);
    EXPECT_TRUE(fx.player.ModuleLoaded());
    EXPECT_TRUE(SoundLibraryMapped());
}

TEST(SoundPlayer, WithoutItsModuleThereIsNoDeviceAndNoSound) {
    SoundPlayer player(QDir::temp().filePath("no-such-folder/teeroll_wave.so"));
    EXPECT_EQ(player.WaveOutputDevices(), 0);
    player.PlayWave("dice1.wav");
    EXPECT_FALSE(player.ModuleLoaded());
}

// The tests that play to a real output device.
class SoundDevice : public SoundGame {
protected:
    void SetUp() override {
        SoundGame::SetUp();
        if (fx.player.WaveOutputDevices() == 0)
            GTEST_SKIP() << "no audio output device: start a PulseAudio server (./test.sh starts one with a null sink)";
        fx.events.clear();
    }
};

TEST_F(SoundDevice, EveryRollGoesOnOnlyAfterItsSoundHasPlayed) {
    Install("dice1.wav");
    const double length = WavSeconds("dice1.wav");
    ASSERT_GT(length, 0.2);

    // Two turns of a first roll and two rolls of all five dice: the same sound six
    // times, each as long as the first.
    for (int turn = 1; turn <= 2; ++turn) {
        for (int roll = 1; roll <= 3; ++roll) {
            SCOPED_TRACE(::testing::Message() << "turn " << turn << " roll " << roll);
            if (roll > 1)
                for (int die = 1; die <= 5; ++die) game.ToggleRerollMark(die);
            fx.events.clear();
            const double held = Timed([&] { game.RollDice(); });
            EXPECT_EQ(fx.Sounds(), std::vector<std::string>{"dice1.wav"});
            EXPECT_GE(held, length - 0.02);
            EXPECT_LT(held, length + 1.0) << "held beyond the sound";
            EXPECT_EQ(s.RollsUsed, roll) << "the roll itself went on after the sound";
        }
        game.ClaimCategory(kChance);  // no putt.wav here: silent either way
    }
}

TEST_F(SoundDevice, MissedHandShowsItsMessageAfterThePutt) {
    Install("putt.wav");
    const double length = WavSeconds("putt.wav");
    ASSERT_GT(length, 0.5);
    do {
        game.StartGame();
        game.RollDice();  // no dice1.wav here: silent at once
        game.AcceptDice();
    } while (JudgeHand(kRoyalFlush, s.Dice, s.ChanceRoll));
    fx.events.clear();
    fx.messageAt.clear();

    const double held = Timed([&] { game.ClaimCategory(kRoyalFlush); });
    EXPECT_EQ(fx.Sounds(), std::vector<std::string>{"putt.wav"});
    ASSERT_EQ(fx.messageAt.size(), 1u);
    EXPECT_GE(fx.messageAt[0], length - 0.02);
    EXPECT_GE(held, fx.messageAt[0]);
}

TEST_F(SoundDevice, MissingOrUnplayableFileIsSilentAtOnce) {
    QFile good(Installed("dice1.wav"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray wav = good.readAll();
    QByteArray deep = wav;  // the same header claiming 24-bit samples
    deep[34] = 24;
    deep[32] = 3;
    struct Case {
        const char* name;
        bool present;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"missing", false, {}},
        {"not a wave file", true, "these are not the sounds you are looking for"},
        {"24-bit samples", true, deep},
        {"no samples", true, wav.left(44)},
        {"empty", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove("dice1.wav");
        if (c.present) Write("dice1.wav", c.bytes);
        fx.events.clear();
        game.StartGame();
        const double held = Timed([&] { game.RollDice(); });
        EXPECT_EQ(fx.Sounds(), std::vector<std::string>{"dice1.wav"}) << "no other sound in its place";
        EXPECT_LT(held, 0.25) << "far less than the sound would take";
        EXPECT_EQ(s.RollStage, 2);
    }
}

}  // namespace
}  // namespace teeroll::testing

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
