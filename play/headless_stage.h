// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stage without a screen: a host that no person watches, a benchmark, a test. Nobody reads
// its boxes: each closes after boxMs, whoever's it is; sounds end at once; what was shown is
// kept to be read.

#include <QObject>
#include <vector>

#include "engine/solver/strategy_table.h"
#include "play/stage.h"

namespace teeroll {

class HeadlessStage : public QObject, public Stage {
    Q_OBJECT
public:
    explicit HeadlessStage(QObject* parent = nullptr) : QObject(parent) {}

    void Draw() override { ++draws; }
    void ShowBox(const BoxRequest& box, std::function<void()> closed) override;
    void ShowNotice(const BoxRequest& box) override { notices.push_back(box); }
    int SoundDevices() override { return devices; }
    void PlaySound(const std::string& fileName, std::function<void()> ended) override;
    void ShowEnding(const GameEnding& ending, std::function<void()> closed) override;
    void Say(const QString& text) override { said.push_back(text); }
    const StrategyTable& Strategy() override { return table; }

    // How long a box stays open; -1: as long as the box asks (a turn played at another screen
    // closes by itself, a person's waits for Close()).
    int boxMs = 0;
    // End of Game's button is pressed at once: the next game starts.
    bool newGameAtEnd = false;
    // Sound devices the stage reports; with holdSounds a sound lasts until EndSound().
    int devices = 0;
    bool holdSounds = false;
    void EndSound();
    // End of Game's button, when it was not pressed at once.
    void PressNewGame();
    StrategyTable table;
    std::vector<BoxRequest> boxes, notices;
    std::vector<std::string> sounds;
    std::vector<GameEnding> endings;
    std::vector<QString> said;
    int draws = 0;
    bool boxOpen = false;
    // Closes a box kept open.
    void Close();

signals:
    void ended();

private:
    std::function<void()> closeBox_, endSound_, newGame_;
    int boxId_ = 0;
};

}  // namespace teeroll
