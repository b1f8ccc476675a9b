// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/media/wav_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace teeroll {
namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian, low byte first: 0x1234 gives 0x34 then 0x12.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8 & 0xFF));
}
// The low half goes first, so 44100 (0x0000AC44) is written as 44 AC 00 00.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters and no terminator.
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

// The defaults make a plain 16-bit mono 44100 Hz header with the usual 16-byte body.
struct Fmt {
    unsigned tag = 1;
    unsigned channels = 1;
    std::uint32_t rate = 44100;
    unsigned bits = 16;
    int blockAlign = -1;  // -1: channels * bits / 8
    unsigned subTag = 0;  // the sub-format of an extensible header
    // The declared body size; it is ignored for tag 0xFFFE, whose body is always 40.
    std::uint32_t size = 16;
};

Bytes FmtChunk(const Fmt& f) {
    Bytes b;
    PutTag(b, "fmt ");
    const bool extensible = f.tag == 0xFFFE;
    const std::uint32_t size = extensible ? 40 : f.size;
    Put32(b, size);
    const unsigned align = f.blockAlign >= 0 ? static_cast<unsigned>(f.blockAlign) : f.channels * f.bits / 8;
    Put16(b, f.tag);
    Put16(b, f.channels);
    Put32(b, f.rate);
    // Byte rate is rate times block align: 44100 × 2 = 88200 for the defaults.
    Put32(b, f.rate * align);
    Put16(b, align);
    Put16(b, f.bits);
    if (extensible) {
        // Extension size 22, valid bits, a zero channel mask, then the first two bytes of the
        // sub-format that decides whether the reader accepts it.
        Put16(b, 22);
        Put16(b, f.bits);
        Put32(b, 0);
        Put16(b, f.subTag);
        b.insert(b.end(), 14, 0);  // rest of the GUID
    }
    // With size 12 the block align and bit depth are cut off; with size 18 two zero bytes follow
    // as cbSize.
    b.resize(8 + size);  // cut short or padded with zeros to the declared size
    return b;
}

// Declared and actual lengths may differ, to build chunks that lie about their size; no pad byte
// is added, so an odd chunk must carry its pad in actual.
Bytes Chunk(const char* tag, std::uint32_t declared, std::size_t actual) {
    Bytes b;
    PutTag(b, tag);
    Put32(b, declared);
    b.insert(b.end(), actual, 0x11);
    return b;
}

Bytes Riff(std::initializer_list<Bytes> chunks) {
    Bytes body;
    PutTag(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    PutTag(b, "RIFF");
    // The RIFF size covers "WAVE" and every chunk after it.
    Put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes Data(std::size_t n) { return Chunk("data", static_cast<std::uint32_t>(n), n); }

struct Case {
    std::string name;
    Bytes file;
    bool playable;
    int rate = 0, channels = 0;
    WavSample sample = WavSample::Int16;
    // Expected data start: 12 for RIFF and WAVE, 24 for the fmt chunk, 8 for the data header gives
    // 44; extensible adds 24 for 68, size 18 gives 46, and the 14-byte LIST chunk gives 58.
    std::size_t offset = 0, bytes = 0;
};

std::vector<Case> Cases() {
    // Declared size 5 rounds up to 6, so the reader must skip the pad byte to find the data
    // header.
    Bytes listPadded = Chunk("LIST", 5, 6);  // odd size, one pad byte
    Bytes notRiff = Riff({FmtChunk({}), Data(4)});
    // Byte 0 starts "RIFF" and byte 8 starts "WAVE"; each copy breaks one of them.
    notRiff[0] = 'X';
    Bytes notWave = Riff({FmtChunk({}), Data(4)});
    notWave[8] = 'A';
    return {
        {"16-bit mono", Riff({FmtChunk({}), Data(88200)}), true, 44100, 1, WavSample::Int16, 44, 88200},
        {"8-bit stereo", Riff({FmtChunk({.channels = 2, .rate = 22050, .bits = 8}), Data(100)}), true,
         22050, 2, WavSample::UInt8, 44, 100},
        {"32-bit integer", Riff({FmtChunk({.bits = 32}), Data(8)}), true, 44100, 1, WavSample::Int32, 44, 8},
        {"32-bit float", Riff({FmtChunk({.tag = 3, .bits = 32}), Data(8)}), true, 44100, 1,
         WavSample::Float32, 44, 8},
        {"extensible PCM", Riff({FmtChunk({.tag = 0xFFFE, .subTag = 1}), Data(4)}), true, 44100, 1,
         WavSample::Int16, 68, 4},
        {"longer fmt chunk with cbSize", Riff({FmtChunk({.size = 18}), Data(4)}), true, 44100, 1,
         WavSample::Int16, 46, 4},
        {"padded chunk before data", Riff({FmtChunk({}), listPadded, Data(4)}), true, 44100, 1,
         WavSample::Int16, 58, 4},
        {"data cut short plays what is there", Riff({FmtChunk({}), Chunk("data", 1000, 10)}), true, 44100,
         1, WavSample::Int16, 44, 10},
        {"partial last frame dropped", Riff({FmtChunk({.channels = 2}), Data(10)}), true, 44100, 2,
         WavSample::Int16, 44, 8},

        {"empty file", {}, false},
        {"not RIFF", notRiff, false},
        {"RIFF but not WAVE", notWave, false},
        {"no data chunk", Riff({FmtChunk({})}), false},
        {"data before fmt", Riff({Data(4), FmtChunk({})}), false},
        {"empty data", Riff({FmtChunk({}), Data(0)}), false},
        {"less than one frame", Riff({FmtChunk({.channels = 2}), Data(3)}), false},
        {"24-bit PCM", Riff({FmtChunk({.bits = 24}), Data(6)}), false},
        {"ADPCM", Riff({FmtChunk({.tag = 2, .bits = 4, .blockAlign = 256}), Data(256)}), false},
        {"extensible of another kind", Riff({FmtChunk({.tag = 0xFFFE, .subTag = 2}), Data(4)}), false},
        {"block align disagrees", Riff({FmtChunk({.blockAlign = 4}), Data(8)}), false},
        {"no channels", Riff({FmtChunk({.channels = 0, .blockAlign = 0}), Data(4)}), false},
        {"rate 0", Riff({FmtChunk({.rate = 0}), Data(4)}), false},
        {"fmt chunk too short", Riff({FmtChunk({.size = 12}), Data(4)}), false},
        {"chunk larger than the file", Riff({FmtChunk({}), Chunk("LIST", 0xFFFFFFFF, 2), Data(4)}), false},
    };
}

TEST(ReadWavLayout, TableOfFiles) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto layout = ReadWavLayout(c.file);
        ASSERT_EQ(layout.has_value(), c.playable);
        if (!layout) continue;
        EXPECT_EQ(layout->SampleRate, c.rate);
        EXPECT_EQ(layout->Channels, c.channels);
        EXPECT_EQ(layout->Sample, c.sample);
        EXPECT_EQ(layout->DataOffset, c.offset);
        EXPECT_EQ(layout->DataBytes, c.bytes);
        // Whatever is accepted must lie inside the bytes given; a cut-short data chunk is clamped
        // to 10 bytes, and 10 stereo bytes drop to 8, a whole number of 4-byte frames.
        EXPECT_LE(layout->DataOffset + layout->DataBytes, c.file.size());
    }
}

TEST(ReadWavLayout, EveryTruncationOfAGoodFileIsSafe) {
    // A file cut at any byte is either rejected or plays only bytes that exist.
    const Bytes whole = Riff({FmtChunk({.channels = 2}), Chunk("LIST", 3, 4), Data(40)});
    // n runs through every prefix up to the whole 96 bytes, including the empty one.
    for (std::size_t n = 0; n <= whole.size(); ++n) {
        const auto layout = ReadWavLayout(std::span(whole.data(), n));
        if (layout) {
            EXPECT_LE(layout->DataOffset + layout->DataBytes, n) << n;
            // Stereo 16-bit frames are 4 bytes, so accepted data must be whole frames.
            EXPECT_EQ(layout->DataBytes % 4, 0u) << n;
        }
    }
}

// Each expectation is bytes / (channels × sample bytes) / rate: 88200 / 2 / 44100 = 1, 32000 / 8 /
// 8000 = 0.5, 22050 / 2 / 22050 = 0.5.
TEST(WavLayout, SecondsFromFramesAndRate) {
    EXPECT_DOUBLE_EQ((WavLayout{44100, 1, WavSample::Int16, 44, 88200}).Seconds(), 1.0);
    EXPECT_DOUBLE_EQ((WavLayout{8000, 2, WavSample::Float32, 44, 32000}).Seconds(), 0.5);
    EXPECT_DOUBLE_EQ((WavLayout{22050, 2, WavSample::UInt8, 44, 22050}).Seconds(), 0.5);
}

}  // namespace
}  // namespace teeroll
