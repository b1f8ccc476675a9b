// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: PulseAudio output for the game's wave files, through the simple
// client library, which writes and drains synchronously. Loaded by SoundPlayer at the
// first sound request so that a game played without sound never pays for the library
// and the sound server connection. PipeWire desktops serve the same protocol.

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "ui/media/wav_file.h"
#include "ui/media/wave_module_api.h"

namespace {

using teeroll::WavLayout;
using teeroll::WavSample;

constexpr const char* kClientName = "Teeroll";

struct SinkCount {
    int sinks = 0;
    bool done = false;
};

// Runs the main loop until `finished` says so or the connection fails.
template <typename Finished>
bool RunUntil(pa_mainloop* loop, pa_context* context, Finished finished) {
    while (!finished()) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) return false;
        if (pa_mainloop_iterate(loop, 1, nullptr) < 0) return false;
    }
    return true;
}

// The sound server's output devices, asked anew: a server that cannot be reached has none.
int OutputDevices() {
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return 0;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), kClientName);
    SinkCount count;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0 &&
        RunUntil(loop, context, [&] { return pa_context_get_state(context) == PA_CONTEXT_READY; })) {
        auto onSink = [](pa_context*, const pa_sink_info* info, int eol, void* data) {
            auto* c = static_cast<SinkCount*>(data);
            if (eol) c->done = true;
            else if (info) ++c->sinks;
        };
        if (pa_operation* op = pa_context_get_sink_info_list(context, onSink, &count)) {
            if (!RunUntil(loop, context, [&] { return count.done; })) count.sinks = 0;
            pa_operation_unref(op);
        }
        pa_context_disconnect(context);
    }
    if (context) pa_context_unref(context);
    pa_mainloop_free(loop);
    return count.sinks;
}

pa_sample_format_t SampleFormat(WavSample sample) {
    switch (sample) {
    case WavSample::UInt8: return PA_SAMPLE_U8;
    case WavSample::Int16: return PA_SAMPLE_S16LE;
    case WavSample::Int32: return PA_SAMPLE_S32LE;
    case WavSample::Float32: return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

std::vector<unsigned char> ReadWholeFile(const char* fileName) {
    std::vector<unsigned char> bytes;
    FILE* file = std::fopen(fileName, "rb");
    if (!file) return bytes;
    unsigned char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(file);
    return bytes;
}

void PlayWave(const char* fileName) {
    const std::vector<unsigned char> contents = ReadWholeFile(fileName);
    const auto layout = teeroll::ReadWavLayout(contents);
    if (!layout) return;

    pa_sample_spec spec{};
    spec.format = SampleFormat(layout->Sample);
    spec.rate = static_cast<std::uint32_t>(layout->SampleRate);
    spec.channels = static_cast<std::uint8_t>(layout->Channels);
    if (!pa_sample_spec_valid(&spec)) return;

    int error = 0;
    pa_simple* stream =
        pa_simple_new(nullptr, kClientName, PA_STREAM_PLAYBACK, nullptr, "sound effect", &spec, nullptr, nullptr, &error);
    if (!stream) return;
    // The drain returns once the server has played the last sample.
    if (pa_simple_write(stream, contents.data() + layout->DataOffset, layout->DataBytes, &error) == 0)
        pa_simple_drain(stream, &error);
    pa_simple_free(stream);
}

const TeerollWaveModule kModule{kWaveModuleAbi, &OutputDevices, &PlayWave};

}  // namespace

extern "C" __attribute__((visibility("default"))) const TeerollWaveModule* teeroll_wave_module() { return &kModule; }
