#include "ui/media/sound_player.h"

#include <QCoreApplication>
#include <QLibrary>
#include <string>

#include "ui/media/wave_module_api.h"

namespace teeroll {

SoundPlayer::SoundPlayer() : SoundPlayer(InstalledModulePath()) {}

SoundPlayer::SoundPlayer(QString modulePath) : modulePath_(std::move(modulePath)) {}

QString SoundPlayer::InstalledModulePath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" TEEROLL_WAVE_MODULE_FILE);
}

const TeerollWaveModule* SoundPlayer::Module() {
    if (tried_) return module_;
    tried_ = true;
    // Never unloaded: the module's Qt objects may outlive this player in Qt's caches.
    QLibrary library(modulePath_);
    const auto entry = reinterpret_cast<TeerollWaveModuleEntry>(library.resolve(kWaveModuleEntry));
    if (!entry) return nullptr;
    const TeerollWaveModule* module = entry();
    if (module && module->abi == kWaveModuleAbi) module_ = module;
    return module_;
}

int SoundPlayer::WaveOutputDevices() {
    const TeerollWaveModule* module = Module();
    return module ? module->outputDevices() : 0;
}

void SoundPlayer::PlayWave(std::string_view fileName) {
    const TeerollWaveModule* module = Module();
    if (module) module->playWave(std::string(fileName).c_str());
}

}  // namespace teeroll
