#pragma once
// Wave sound for the game's effects: the device count, and a play by file name that runs
// beside the window and says when the sound has ended.

#include <functional>
#include <string_view>

class QObject;

namespace teeroll {

int WaveOutputDeviceCount();
// Plays one of the program's wave files, by its bare name, on a thread of its own; `ended`
// runs in `context`'s thread once the sound is over (at once, in effect, when it cannot be
// played). Nothing runs if `context` is gone by then. One sound at a time: a second waits.
void PlayWaveFile(std::string_view fileName, QObject* context, std::function<void()> ended);
// Waits for the sound in play; the window calls it as it goes, before the application does.
void FinishSounds();

}  // namespace teeroll
