// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test stand-ins for the window's blocking effects and for the random source.

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/effects.h"
#include "engine/random_source.h"

namespace teeroll::testing {

struct RecordedEvent {
    enum Kind { Message, DeviceQuery, Sound, EndOfGame, NewGame } kind;
    std::string text;   // message text or sound file
    MessageIcon icon = MessageIcon::Information;
    std::string title;
    bool operator==(const RecordedEvent&) const = default;
};

class FakeEffects : public Effects {
public:
    std::vector<RecordedEvent> events;
    int devices = 1;
    std::function<void()> onEndOfGame;  // what the End of Game window does when it opens

    void ShowMessage(std::string_view text, MessageIcon icon, std::string_view title) override {
        events.push_back({RecordedEvent::Message, std::string(text), icon, std::string(title)});
    }
    int WaveOutputDevices() override {
        events.push_back({RecordedEvent::DeviceQuery, {}, {}, {}});
        return devices;
    }
    void PlayWave(std::string_view fileName) override {
        events.push_back({RecordedEvent::Sound, std::string(fileName), {}, {}});
    }
    void OpenEndOfGame() override {
        events.push_back({RecordedEvent::EndOfGame, {}, {}, {}});
        if (onEndOfGame) onEndOfGame();
    }
    void OpenNewGame() override { events.push_back({RecordedEvent::NewGame, {}, {}, {}}); }

    std::vector<RecordedEvent> Messages() const { return Only(RecordedEvent::Message); }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            if (e.kind == RecordedEvent::Sound) names.push_back(e.text);
        return names;
    }
    std::vector<RecordedEvent> Only(RecordedEvent::Kind kind) const {
        std::vector<RecordedEvent> out;
        for (const auto& e : events)
            if (e.kind == kind) out.push_back(e);
        return out;
    }
};

// Hands out scripted draws in order; running dry is a test failure, not a silent zero.
class ScriptedRandom : public RandomSource {
public:
    std::deque<double> draws;
    int seeds = 0;

    double Next() override {
        if (draws.empty()) throw std::logic_error("scripted random draws ran out");
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
    void SeedFromClock() override { ++seeds; }

    // Draws that give a die this value (1-6) and colour (1-2).
    void PushDie(int value, int colour) {
        draws.push_back((value - 1 + 0.5) / 6.0);
        draws.push_back((colour - 1 + 0.5) / 2.0);
    }
    // Draw that gives this chance target (5-30).
    void PushTarget(int target) { draws.push_back((target - 5 + 0.5) / 26.0); }
};

}  // namespace teeroll::testing
