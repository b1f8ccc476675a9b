// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound output. The sound server's client library sits in a module that is
// loaded by the first request, so start-up and a game without sound never load it.

#include <QString>
#include <string_view>

struct TeerollWaveModule;

namespace teeroll {

class SoundPlayer {
public:
    // The module beside the program (a build) or in the installed library folder.
    SoundPlayer();
    explicit SoundPlayer(QString modulePath);

    // Number of audio output devices, asked anew at every call; 0 when the module
    // cannot be loaded.
    int WaveOutputDevices();
    // Plays a wave file, by a name relative to the working directory, to its end.
    // Failures are silent and return at once.
    void PlayWave(std::string_view fileName);

    bool ModuleLoaded() const { return module_ != nullptr; }
    static QString InstalledModulePath();

private:
    const TeerollWaveModule* Module();

    QString modulePath_;
    const TeerollWaveModule* module_ = nullptr;
    bool tried_ = false;
};

}  // namespace teeroll
