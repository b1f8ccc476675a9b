// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the samples of a RIFF WAVE file are and how to play them. Plain C++ so that
// the sound module and the tests share it without Qt.

#include <cstddef>
#include <optional>
#include <span>

namespace teeroll {

enum class WavSample { UInt8, Int16, Int32, Float32 };

struct WavLayout {
    int SampleRate = 0;
    int Channels = 0;
    WavSample Sample = WavSample::Int16;
    std::size_t DataOffset = 0;  // first sample byte within the file
    std::size_t DataBytes = 0;   // whole frames only

    int BytesPerFrame() const;
    double Seconds() const;
};

// The layout of a playable file, or nothing for a file that cannot be played (not a
// WAVE file, an encoding other than 8/16/32-bit PCM or 32-bit float, no samples).
// A data chunk cut short by the end of the file plays what is there.
std::optional<WavLayout> ReadWavLayout(std::span<const unsigned char> file);

}  // namespace teeroll
