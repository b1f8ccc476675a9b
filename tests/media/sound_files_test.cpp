// SPDX-License-Identifier: GPL-3.0-or-later
// The four sounds as committed: the format, short enough for a game that waits for
// them, and sox's statistics as the nearest a machine comes to listening.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ui/media/wav_file.h"

namespace teeroll {
namespace {

// The build supplies this directory, and each sound's path is this directory, a slash and the file
// name.
const std::string kSounds = TEEROLL_SOUNDS_DIR;

// Runs the command through the shell and returns its standard output, read in 512-byte pieces; if
// the pipe cannot be opened the result is empty, and an empty result from "command -v sox" is what
// makes the sox test skip.
std::string RunCommand(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, pipe)) out += buf;
        ::pclose(pipe);
    }
    return out;
}

// sox's "Name:   value" lines.
std::map<std::string, double> SoxStat(const std::string& path) {
    std::map<std::string, double> stat;
    // Standard error is merged into the captured text, so the statistics are found on whichever
    // stream sox writes them.
    const std::string text = RunCommand("sox '" + path + "' -n stat 2>&1");
    std::size_t pos = 0;
    while (pos < text.size()) {
        // find gives npos for a last line with no newline; clamping to the text's size still takes
        // that line, and pos then passes the end so the loop stops.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // Trailing spaces go first so that "Mean    amplitude   :" ends as "Mean amplitude" after
        // the squeeze below.
        std::string key = line.substr(0, colon);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        std::string squeezed;  // "Mean    amplitude" -> "Mean amplitude"
        for (char c : key)
            if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
        // Lines whose value is not a number are dropped; if sox fails, the map lacks "Length
        // (seconds)", which the test asserts on.
        try {
            stat[squeezed] = std::stod(line.substr(colon + 1));
        } catch (const std::exception&) {
        }
    }
    return stat;
}

struct Sound {
    const char* name;
    // An exclusive upper bound in seconds, checked both from the file's header and by sox.
    double longest;  // the game holds every handler for the whole sound
};
constexpr Sound kFiles[] = {{"dice1.wav", 0.8}, {"dice2.wav", 0.8}, {"dice3.wav", 0.8}, {"putt.wav", 1.2}};

TEST(SoundFiles, FormatAndLength) {
    for (const Sound& sound : kFiles) {
        SCOPED_TRACE(sound.name);
        std::ifstream in(kSounds + "/" + sound.name, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A missing file gives no bytes and no layout, so the assertion fails; being an ASSERT, it
        // also ends the loop and leaves the later files unchecked.
        const auto layout = ReadWavLayout(bytes);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(layout->SampleRate, 44100);
        EXPECT_EQ(layout->Channels, 1);
        EXPECT_EQ(layout->Sample, WavSample::Int16);
        EXPECT_GT(layout->Seconds(), 0.25);
        EXPECT_LT(layout->Seconds(), sound.longest);
    }
}

TEST(SoundFiles, SoxStatisticsSayCleanAndAudible) {
    if (RunCommand("command -v sox").empty()) GTEST_SKIP() << "sox is not installed (tools/ensure-deps.sh installs it)";
    for (const Sound& sound : kFiles) {
        SCOPED_TRACE(sound.name);
        const auto stat = SoxStat(kSounds + "/" + sound.name);
        ASSERT_TRUE(stat.count("Length (seconds)")) << "sox could not read the file";
        EXPECT_LT(stat.at("Length (seconds)"), sound.longest);
        // sox reports amplitudes in -1 to 1, so a peak within 0.01 of either end is treated as
        // clipped.
        EXPECT_LT(stat.at("Maximum amplitude"), 0.99) << "clipping";
        EXPECT_GT(stat.at("Minimum amplitude"), -0.99) << "clipping";
        EXPECT_LT(std::abs(stat.at("Mean amplitude")), 0.002) << "DC offset";
        EXPECT_GT(stat.at("RMS amplitude"), 0.02) << "too quiet to hear";
        EXPECT_GT(stat.at("Maximum amplitude"), 0.5) << "too quiet to hear";
    }
}

}  // namespace
}  // namespace teeroll
