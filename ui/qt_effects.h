// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boxes of the windows opened from the toolbar and menus (the New Game dialog, the
// course editor, Best Scores, the review): modal boxes that wait for OK. A game's own steps
// never come here; the controller plays them without waiting (play/game_controller.h).

#include <QMessageBox>

#include "engine/effects.h"

class QWidget;

namespace teeroll {

// The message box icon for the engine's icon.
QMessageBox::Icon BoxIcon(MessageIcon icon);

class MainWindow;

// A modal message box with one OK button, the icon and the exact title (which may be empty).
// With closeAfterMs of 0 or more it also closes by itself after that many milliseconds.
void ShowMessageBox(QWidget* parent, std::string_view text, MessageIcon icon, std::string_view title,
                    int closeAfterMs = -1);

class QtEffects : public Effects {
public:
    explicit QtEffects(MainWindow& window) : window_(window) {}

    void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) override;
    int WaveOutputDevices() override;
    void PlayWave(std::string_view fileName) override;
    void OpenEndOfGame() override;
    void OpenNewGame() override;

private:
    MainWindow& window_;
};

}  // namespace teeroll
