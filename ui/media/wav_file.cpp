// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media/wav_file.h"

#include <cstdint>
#include <cstring>

namespace teeroll {
namespace {

// WAVE format tags: integer PCM, IEEE float, and the extensible header whose real tag sits at the
// start of its sub-format.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Beyond what any output accepts; also keeps the frame arithmetic far from overflow.
constexpr int kMaxChannels = 32;
constexpr std::uint32_t kMaxRate = 768000;

// Little-endian readers; callers must already know that 2 or 4 bytes are there.
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool Tag(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    int Channels = 0;
    std::uint32_t Rate = 0;
    WavSample Sample = WavSample::Int16;
    int BlockAlign = 0;
};

// Reads tag, channels, rate, block align and bits from offsets 0, 2, 4, 12 and 14 of the fmt body.
// Only 8, 16 and 32 bit PCM and 32 bit float pass.
std::optional<Format> ReadFormat(const unsigned char* p, std::size_t size) {
    if (size < 16) return std::nullopt;
    std::uint16_t tag = Le16(p);
    const int channels = Le16(p + 2);
    const std::uint32_t rate = Le32(p + 4);
    const int blockAlign = Le16(p + 12);
    const int bits = Le16(p + 14);
    if (tag == kFormatExtensible) {
        // The sub-format GUID starts with the plain format tag.
        if (size < 40) return std::nullopt;
        tag = Le16(p + 24);
    }
    if (channels < 1 || channels > kMaxChannels || rate < 1 || rate > kMaxRate) return std::nullopt;

    Format f{channels, rate, WavSample::Int16, blockAlign};
    if (tag == kFormatPcm && bits == 8) f.Sample = WavSample::UInt8;
    else if (tag == kFormatPcm && bits == 16) f.Sample = WavSample::Int16;
    else if (tag == kFormatPcm && bits == 32) f.Sample = WavSample::Int32;
    else if (tag == kFormatFloat && bits == 32) f.Sample = WavSample::Float32;
    else return std::nullopt;
    // The header's block align must match the sample layout, e.g. 16-bit stereo needs 2 * 2 = 4,
    // so later frame trimming can trust it.
    if (blockAlign != channels * (bits / 8)) return std::nullopt;
    return f;
}

}  // namespace

// Derived from the sample type rather than BlockAlign; for accepted files the two agree.
int WavLayout::BytesPerFrame() const {
    int bytes = 2;
    switch (Sample) {
    case WavSample::UInt8: bytes = 1; break;
    case WavSample::Int16: bytes = 2; break;
    case WavSample::Int32:
    case WavSample::Float32: bytes = 4; break;
    }
    return bytes * Channels;
}

double WavLayout::Seconds() const {
    if (SampleRate <= 0 || Channels <= 0) return 0;
    // Whole frames only: 176400 bytes of 16-bit stereo are 44100 frames of 4 bytes, 1.0 s at 44100
    // Hz. The guard also keeps BytesPerFrame from being zero.
    return static_cast<double>(DataBytes / BytesPerFrame()) / SampleRate;
}

std::optional<WavLayout> ReadWavLayout(std::span<const unsigned char> file) {
    const unsigned char* bytes = file.data();
    const std::size_t total = file.size();
    if (total < 12 || !Tag(bytes, "RIFF") || !Tag(bytes + 8, "WAVE")) return std::nullopt;

    // The RIFF size is often wrong in files cut short or written by careless tools;
    // the chunks themselves and the real file length decide.
    std::optional<Format> format;
    std::size_t pos = 12;
    while (total - pos >= 8) {
        const unsigned char* chunk = bytes + pos;
        const std::size_t size = Le32(chunk + 4);
        const std::size_t body = pos + 8;
        const std::size_t available = total - body;
        if (Tag(chunk, "fmt ")) {
            // A fmt chunk must fit whole, while a data chunk may be cut short.
            if (size > available) return std::nullopt;
            format = ReadFormat(bytes + body, size);
            if (!format) return std::nullopt;
        } else if (Tag(chunk, "data")) {
            // A data chunk before any fmt chunk cannot be sized, so the file is refused.
            if (!format) return std::nullopt;
            const std::size_t frameBytes = static_cast<std::size_t>(format->BlockAlign);
            // Clipped to the bytes really present, then trimmed to whole frames: 302 bytes left
            // with 4-byte frames give 300.
            std::size_t length = size < available ? size : available;
            length -= length % frameBytes;
            if (length == 0) return std::nullopt;
            // The first data chunk ends the scan; any chunks after it are never read.
            return WavLayout{static_cast<int>(format->Rate), format->Channels, format->Sample, body,
                             length};
        }
        if (size > available) return std::nullopt;
        // A chunk of size 3 is followed by a pad byte, so the next header starts at body + 4.
        pos = body + size + (size & 1);  // chunks are padded to an even length
        // Only the pad byte of a last odd-sized chunk can push pos past the end.
        if (pos > total) return std::nullopt;
    }
    // Reached when no data chunk was found before fewer than 8 bytes remained.
    return std::nullopt;
}

}  // namespace teeroll
