// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blocking effects of the rules: each call returns only when the effect is over (the
// message box closed, the sound played, the modal window closed). The window implements
// them with real dialogs and sound; tests record them.

#include <string_view>

namespace teeroll {

enum class MessageIcon { Information, Question, Exclamation, Critical };

class Effects {
public:
    virtual ~Effects() = default;
    virtual void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) = 0;
    // Number of wave output devices; asked anew at every sound request while sounds are on.
    virtual int WaveOutputDevices() = 0;
    // Plays a wave file from the working directory to its end; failures are silent.
    virtual void PlayWave(std::string_view fileName) = 0;
    // The End of Game window, modal, opened by the game's last turn.
    virtual void OpenEndOfGame() = 0;
    // The New Game dialog, modal, opened at start-up.
    virtual void OpenNewGame() = 0;
};

}  // namespace teeroll
