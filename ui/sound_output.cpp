// Wave sound through the sound player, which loads its module with the first request. The
// module plays a file to its end on the calling thread, so each sound gets a thread of its
// own and the window goes on meanwhile.

#include "ui/sound_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <mutex>
#include <thread>

#include "kit/data_folders.h"
#include "ui/media/sound_player.h"

namespace teeroll {
namespace {

SoundPlayer& Player() {
    static SoundPlayer player;
    return player;
}

std::mutex& Playing() {
    static std::mutex playing;
    return playing;
}

std::thread& Worker() {
    static std::thread worker;
    return worker;
}

}  // namespace

int WaveOutputDeviceCount() { return Player().WaveOutputDevices(); }

void PlayWaveFile(std::string_view fileName, QObject* context, std::function<void()> ended) {
    const QString name = QString::fromUtf8(fileName.data(), qsizetype(fileName.size()));
    std::string path = QFile::encodeName(DataFile(name)).toStdString();
    FinishSounds();
    Worker() = std::thread([path = std::move(path), target = QPointer<QObject>(context), ended = std::move(ended)] {
        {
            std::lock_guard<std::mutex> lock(Playing());
            Player().PlayWave(path);
        }
        // The context is looked at in its own thread only, where it may have gone meanwhile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [target, ended] { if (target) ended(); }, Qt::QueuedConnection);
    });
}

void FinishSounds() {
    if (Worker().joinable()) Worker().join();
}

}  // namespace teeroll
