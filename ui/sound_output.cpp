// Wave sound through the sound player, which loads Qt Multimedia with the first request.

#include "ui/sound_output.h"

#include "ui/media/sound_player.h"

namespace teeroll {
namespace {

SoundPlayer& Player() {
    static SoundPlayer player;
    return player;
}

}  // namespace

int WaveOutputDeviceCount() { return Player().WaveOutputDevices(); }
void PlayWaveFile(std::string_view fileName) { Player().PlayWave(fileName); }

}  // namespace teeroll
