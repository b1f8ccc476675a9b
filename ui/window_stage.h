// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the game controller's stage: it draws what the controller shows and
// plays the boxes, sounds and End of Game of a step without holding the event loop.

#include <QPointer>

#include "play/stage.h"

class QMessageBox;

namespace teeroll {

class MainWindow;

class WindowStage : public Stage {
public:
    explicit WindowStage(MainWindow& window) : window_(window) {}

    void Draw() override;
    void ShowBox(const BoxRequest& box, std::function<void()> closed) override;
    void ShowNotice(const BoxRequest& box) override;
    int SoundDevices() override;
    void PlaySound(const std::string& fileName, std::function<void()> ended) override;
    void ShowEnding(const GameEnding& ending, std::function<void()> closed) override;
    void OpenNewGame() override;
    void Say(const QString& text) override;
    bool Holding() const override;
    const StrategyTable& Strategy() override;

private:
    MainWindow& window_;
    int endingWaits_ = 0;  // half-seconds End of Game has waited for the screen reader
    static constexpr int kMaxEndingWaits = 30;
    // The host's box on this screen: one at a time, a later one takes its place.
    QPointer<QMessageBox> notice_;
};

}  // namespace teeroll
