// The sound module: Qt Multimedia output for the game's wave files. Loaded by
// SoundPlayer at the first sound request so that a game played without sound never
// pays for Qt Multimedia and the sound server connection.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>
#include <span>
#include <vector>

#include "ui/media/wav_file.h"
#include "ui/media/wave_module_api.h"

namespace {

using teeroll::WavLayout;
using teeroll::WavSample;

// How often the end of playback is looked for.
constexpr int kDrainPollMs = 5;
// The sound server's buffer for a sound; what it holds plays after the last sample is
// handed over.
constexpr int kBufferMs = 200;
// Past the sound's own length plus the output buffer, a stalled sound server is not
// allowed to hold the game any longer.
constexpr int kGraceMs = 2000;

// Qt's PulseAudio sink asks the server to drain a stream that has run dry and is called
// back when it has, also after it has been stopped: a sink destroyed meanwhile is called
// back after its death. So sinks are never destroyed; one per device and format is kept
// and used again. The list stays reachable to the end, which is no leak.
QAudioSink& SinkFor(const QAudioDevice& device, const QAudioFormat& format) {
    struct Kept {
        QByteArray device;
        QAudioFormat format;
        QAudioSink* sink;
    };
    static auto* kept = new std::vector<Kept>;
    for (const Kept& k : *kept)
        if (k.device == device.id() && k.format == format) return *k.sink;
    kept->push_back({device.id(), format, new QAudioSink(device, format)});
    return *kept->back().sink;
}

// Qt also closes its sound server connection at exit without waiting for the server's
// last replies, and races those of a sound that has only just ended (libpulse aborts now
// and then). Quitting right after a sound therefore gives them a moment to arrive.
constexpr int kSettleMs = 150;
QElapsedTimer lastStop;

void SettleBeforeExit() {
    if (!lastStop.isValid()) return;
    const qint64 left = kSettleMs - lastStop.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
}

void WatchExit() {
    static const bool watching = (qAddPostRoutine(&SettleBeforeExit), true);
    (void)watching;
}

int OutputDevices() {
    WatchExit();
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

QAudioFormat FormatOf(const WavLayout& layout) {
    QAudioFormat format;
    format.setSampleRate(layout.SampleRate);
    format.setChannelCount(layout.Channels);
    switch (layout.Sample) {
    case WavSample::UInt8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case WavSample::Int16: format.setSampleFormat(QAudioFormat::Int16); break;
    case WavSample::Int32: format.setSampleFormat(QAudioFormat::Int32); break;
    case WavSample::Float32: format.setSampleFormat(QAudioFormat::Float); break;
    }
    return format;
}

void PlayWave(const char* fileName) {
    WatchExit();
    QFile file(QFile::decodeName(fileName));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray contents = file.readAll();
    file.close();
    const auto layout = teeroll::ReadWavLayout(std::span(
        reinterpret_cast<const unsigned char*>(contents.constData()), static_cast<std::size_t>(contents.size())));
    if (!layout) return;

    const QAudioFormat format = FormatOf(*layout);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(format)) return;

    QBuffer samples;
    samples.setData(contents.constData() + layout->DataOffset, static_cast<qsizetype>(layout->DataBytes));
    samples.open(QIODevice::ReadOnly);

    QAudioSink& sink = SinkFor(device, format);
    // Asked for anew each time: a sink used again otherwise asks for what it got last
    // time, gets less, and ends up with a buffer too small to be fed.
    const qint64 bytesPerSecond = static_cast<qint64>(layout->SampleRate) * layout->BytesPerFrame();
    sink.setBufferSize(bytesPerSecond * kBufferMs / 1000 / layout->BytesPerFrame() * layout->BytesPerFrame());
    sink.start(&samples);
    if (sink.error() != QAudio::NoError || sink.state() == QAudio::StoppedState) {
        sink.stop();
        lastStop.start();
        return;
    }

    QEventLoop loop;
    // Watched only from here on: starting a sink that was used before reports its
    // stop first.
    bool stopped = false;  // the sink gave up (server gone, device lost)
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&](QAudio::State state) {
        stopped = state == QAudio::StoppedState;
        if (stopped) loop.quit();
    });

    // The sink turns idle on any underrun, the first one often before a sample has
    // played, and once more when the last sample is in the sound server's buffer. The
    // sound has ended when every sample has been taken and that buffer has played out.
    QTimer drain;
    drain.setInterval(kDrainPollMs);
    QObject::connect(&drain, &QTimer::timeout, &loop, [&] {
        if (stopped || (samples.atEnd() && sink.bytesFree() >= sink.bufferSize())) loop.quit();
    });
    const qint64 limitMs = qint64(layout->Seconds() * 1000) + sink.bufferSize() * 1000 / bytesPerSecond + kGraceMs;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(static_cast<int>(limitMs));
    drain.start();

    // Timers and the sound system's notifications run; clicks and keys wait until the
    // game goes on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    sink.stop();
    lastStop.start();
}

const TeerollWaveModule kModule{kWaveModuleAbi, &OutputDevices, &PlayWave};

}  // namespace

extern "C" Q_DECL_EXPORT const TeerollWaveModule* teeroll_wave_module() { return &kModule; }
