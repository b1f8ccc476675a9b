// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes: the wave reader gives nothing or a layout whose samples are whole frames that
// lie inside the file, and the file cut just after those samples reads the same.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "ui/media/wav_file.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

volatile unsigned g_sampleSum;  // keeps the reads of the samples

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace teeroll;
    const std::span<const unsigned char> file(data, size);
    const std::optional<WavLayout> layout = ReadWavLayout(file);
    if (!layout) return 0;

    Check(layout->Channels >= 1 && layout->Channels <= 32);
    Check(layout->SampleRate >= 1 && layout->SampleRate <= 768000);
    Check(layout->DataBytes > 0 && layout->DataBytes % layout->BytesPerFrame() == 0);
    // RIFF header, a fmt chunk of at least 16 bytes and the data chunk's own header.
    Check(layout->DataOffset >= 44);
    Check(layout->DataOffset <= size && layout->DataBytes <= size - layout->DataOffset);
    Check(layout->Seconds() > 0);

    // Every sample byte is read, so that one past the buffer shows up under the sanitizer.
    unsigned sum = 0;
    for (unsigned char b : file.subspan(layout->DataOffset, layout->DataBytes)) sum += b;
    g_sampleSum = sum;

    const std::optional<WavLayout> cut = ReadWavLayout(file.first(layout->DataOffset + layout->DataBytes));
    Check(cut && cut->SampleRate == layout->SampleRate && cut->Channels == layout->Channels &&
          cut->Sample == layout->Sample && cut->DataOffset == layout->DataOffset &&
          cut->DataBytes == layout->DataBytes);
    return 0;
}
