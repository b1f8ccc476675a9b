// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boundary between the program and the sound module, which alone links the sound
// server's client library. Plain C so that the loader needs nothing but dlopen and one
// symbol.

extern "C" {

inline constexpr int kWaveModuleAbi = 2;

struct TeerollWaveModule {
    int abi;  // kWaveModuleAbi of the module's build
    // Number of audio output devices, asked of the sound system at every call.
    int (*outputDevices)();
    // Plays a wave file to its end; a file that is missing or cannot be played returns
    // at once without a sound. The calling thread waits, so the window takes no input and
    // everything asked of it meanwhile (a repaint, a close) happens after the sound.
    void (*playWave)(const char* fileName);
};

// Exported by the module under this name.
using TeerollWaveModuleEntry = const TeerollWaveModule* (*)();
inline constexpr const char* kWaveModuleEntry = "teeroll_wave_module";

}
