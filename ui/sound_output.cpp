// SPDX-License-Identifier: GPL-3.0-or-later
// Wave sound through the sound player, which loads its module with the first request. The
// module plays a file to its end on the calling thread, so the sounds are played on a
// thread of their own, one after another, and the window goes on meanwhile.

#include "ui/sound_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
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

struct Job {
    std::string path;
    QPointer<QObject> target;
    std::function<void()> ended;
};

class SoundThread {
public:
    void Play(Job job) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!worker_.joinable()) {
            stopping_ = false;
            worker_ = std::thread([this] { Run(); });
        }
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }
    // The sound in play ends; those waiting are dropped.
    void Finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!worker_.joinable()) return;
            stopping_ = true;
            jobs_.clear();
            wake_.notify_one();
        }
        worker_.join();
    }
    ~SoundThread() { Finish(); }

private:
    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            Player().PlayWave(job.path);
            // The target is looked at in its own thread only, where it may have gone meanwhile.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [target = std::move(job.target), ended = std::move(job.ended)] {
                    if (target && ended) ended();
                },
                Qt::QueuedConnection);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::thread worker_;
    bool stopping_ = false;
};

SoundThread& Sounds() {
    static SoundThread sounds;
    return sounds;
}

}  // namespace

int WaveOutputDeviceCount() { return Player().WaveOutputDevices(); }

void PlayWaveFile(std::string_view fileName, QObject* context, std::function<void()> ended) {
    const QString name = QString::fromUtf8(fileName.data(), qsizetype(fileName.size()));
    Sounds().Play({QFile::encodeName(DataFile(name)).toStdString(), QPointer<QObject>(context), std::move(ended)});
}

void FinishSounds() { Sounds().Finish(); }

}  // namespace teeroll
