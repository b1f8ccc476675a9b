// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wave sound for the game's effects: the device count, and a play by file name that runs
// beside the window and says when the sound has ended.

#include <functional>
#include <string_view>

class QObject;

namespace teeroll {

int WaveOutputDeviceCount();
// Plays one of the program's wave files, by its bare name, on the sound thread; `ended` runs
// in the main thread once the sound is over (at once, in effect, when it cannot be played),
// unless `context` has gone by then. One sound at a time: a second waits for the first.
void PlayWaveFile(std::string_view fileName, QObject* context, std::function<void()> ended);
// Lets the sound in play end and drops those waiting; the window calls it as it goes.
void FinishSounds();

}  // namespace teeroll
