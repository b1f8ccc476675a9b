// Wave sound through the sound player, which loads its module with the first request.

#include "ui/sound_output.h"

#include <QFile>

#include "kit/data_folders.h"
#include "ui/media/sound_player.h"

namespace teeroll {
namespace {

SoundPlayer& Player() {
    static SoundPlayer player;
    return player;
}

}  // namespace

int WaveOutputDeviceCount() { return Player().WaveOutputDevices(); }
void PlayWaveFile(std::string_view fileName) {
    const QString name = QString::fromUtf8(fileName.data(), qsizetype(fileName.size()));
    Player().PlayWave(QFile::encodeName(DataFile(name)).toStdString());
}

}  // namespace teeroll
