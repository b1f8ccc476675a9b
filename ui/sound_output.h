#pragma once
// Wave sound for the game's effects: the device count and a synchronous play by file name.

#include <string_view>

namespace teeroll {

int WaveOutputDeviceCount();
// Plays one of the program's wave files, by its bare name, to its end; failures are silent.
void PlayWaveFile(std::string_view fileName);

}  // namespace teeroll
