// Silence until the sound player is built: no wave output device, so nothing is played.

#include "ui/sound_output.h"

namespace teeroll {

int WaveOutputDeviceCount() { return 0; }
void PlayWaveFile(std::string_view) {}

}  // namespace teeroll
