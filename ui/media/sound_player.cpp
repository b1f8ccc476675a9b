// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <string>

#include "ui/media/wave_module_api.h"

namespace teeroll {

// The default constructor looks for the module through InstalledModulePath, so tests and tools can
// point the other constructor at any file.
SoundPlayer::SoundPlayer() : SoundPlayer(InstalledModulePath()) {}

SoundPlayer::SoundPlayer(QString modulePath) : modulePath_(std::move(modulePath)) {}

// A module beside the executable wins; otherwise the cleaned installed path is returned even when
// no file is there, and the failure then shows at the first load.
QString SoundPlayer::InstalledModulePath() {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/" TEEROLL_WAVE_MODULE_FILE);
    if (QFileInfo::exists(beside)) return beside;
    return QDir::cleanPath(dir + QStringLiteral("/" TEEROLL_MODULE_RELDIR "/" TEEROLL_WAVE_MODULE_FILE));
}

const TeerollWaveModule* SoundPlayer::Module() {
    if (tried_) return module_;
    // Set before the attempt, so a module that failed to load or resolve is not tried again: every
    // later call returns null at once.
    tried_ = true;
    // Never unloaded: once a run has had a sound it keeps the module to its end.
    QLibrary library(modulePath_);
    const auto entry = reinterpret_cast<TeerollWaveModuleEntry>(library.resolve(kWaveModuleEntry));
    if (!entry) return nullptr;
    const TeerollWaveModule* module = entry();
    // A module reporting another ABI is refused, and module_ stays null for the rest of the run.
    if (module && module->abi == kWaveModuleAbi) module_ = module;
    return module_;
}

int SoundPlayer::WaveOutputDevices() {
    const TeerollWaveModule* module = Module();
    return module ? module->outputDevices() : 0;
}

void SoundPlayer::PlayWave(std::string_view fileName) {
    const TeerollWaveModule* module = Module();
    // Copied into a std::string because a string_view need not end in a NUL.
    if (module) module->playWave(std::string(fileName).c_str());
}

}  // namespace teeroll
