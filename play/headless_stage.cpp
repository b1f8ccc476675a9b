// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/headless_stage.h"

#include <QTimer>

namespace teeroll {

// A boxMs of -1 takes the box's own closeAfterMs; if that is negative too, no timer is set and the
// box stays open until Close(). Each box gets a new id, so a timer left from an earlier box finds
// a different id and closes nothing.
void HeadlessStage::ShowBox(const BoxRequest& box, std::function<void()> closed) {
    boxes.push_back(box);
    boxOpen = true;
    closeBox_ = std::move(closed);
    const int ms = boxMs >= 0 ? boxMs : box.closeAfterMs;
    const int id = ++boxId_;
    if (ms >= 0) QTimer::singleShot(ms, this, [this, id] {
        if (id == boxId_) Close();
    });
}

void HeadlessStage::Close() {
    if (!boxOpen) return;
    boxOpen = false;
    // The callback is taken out and boxOpen cleared before it runs, so a second Close() or a late
    // timer does nothing, and the callback may open the next box.
    if (auto closed = std::exchange(closeBox_, nullptr)) closed();
}

void HeadlessStage::PlaySound(const std::string& fileName, std::function<void()> ended) {
    sounds.push_back(fileName);
    endSound_ = std::move(ended);
    // Without holdSounds the sound ends inside this call, so `ended` runs before PlaySound
    // returns.
    if (!holdSounds) EndSound();
}

void HeadlessStage::EndSound() {
    if (auto ended = std::exchange(endSound_, nullptr)) ended();
}

void HeadlessStage::ShowEnding(const GameEnding& ending, std::function<void()> closed) {
    endings.push_back(ending);
    newGame_ = std::move(closed);
    emit ended();
    // ended() is emitted before the button is pressed, so a listener sees the ending before the
    // next game starts.
    if (newGameAtEnd) PressNewGame();
}

void HeadlessStage::PressNewGame() {
    if (auto pressed = std::exchange(newGame_, nullptr)) pressed();
}

}  // namespace teeroll
