// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long the game is held by sound requests for a wave file, one line of
// milliseconds per request:  teeroll-sound-timing FILE [REQUESTS]
// The request goes the game's whole way: Game::RequestSound, the device count and
// the module's playback, waiting for the end of the sound.

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/game.h"
#include "ui/media/sound_player.h"

namespace {

class SoundOnlyEffects : public teeroll::Effects {
public:
    void ShowMessage(std::string_view, teeroll::MessageIcon, std::string_view) override {}
    int WaveOutputDevices() override { return player.WaveOutputDevices(); }
    void PlayWave(std::string_view fileName) override { player.PlayWave(fileName); }
    void OpenEndOfGame() override {}
    void OpenNewGame() override {}

    teeroll::SoundPlayer player;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [REQUESTS]\n", argv[0]);
        return 2;
    }
    const int requests = argc > 2 ? std::atoi(argv[2]) : 1;

    SoundOnlyEffects effects;
    teeroll::ClockRandom random;
    teeroll::Game game(effects, random);
    game.StartUp();
    // The first request of a run also loads the module; timed apart from the sound.
    const auto loading = std::chrono::steady_clock::now();
    if (effects.player.WaveOutputDevices() == 0) {
        std::fprintf(stderr, "no audio output device\n");
        return 1;
    }
    const std::chrono::duration<double, std::milli> loaded = std::chrono::steady_clock::now() - loading;
    std::fprintf(stderr, "module loaded and devices counted in %.1f ms\n", loaded.count());
    for (int i = 0; i < requests; ++i) {
        const auto start = std::chrono::steady_clock::now();
        game.RequestSound(argv[1]);
        const std::chrono::duration<double, std::milli> held = std::chrono::steady_clock::now() - start;
        std::printf("%.1f\n", held.count());
    }
    return 0;
}
