#pragma once
// Dice every player can check. The host draws a secret and sends only its hash; each joined
// player sends a random share; the game's draws come from the hash of all of them. At the
// end the host reveals the secret and each joined player replays the game's moves from the
// seed, roll by roll.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "engine/effects.h"
#include "engine/game_state.h"
#include "engine/move_record.h"
#include "engine/random_source.h"

namespace teeroll::net {

QByteArray RandomBytes(qsizetype count);
QByteArray CommitTo(const QByteArray& secret);
QByteArray SeedOf(const QByteArray& secret, const std::array<QByteArray, kSeats>& shares);

// Draws in [0, 1) from SHA-256 of the seed and a counter: the same on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(QByteArray seed) : seed_(std::move(seed)) {}
    double Next() override;
    // A network game's dice come from its seed alone.
    void SeedFromClock() override {}
    // The draws so far start again from the first.
    void Restart() { counter_ = 0; }

private:
    QByteArray seed_;
    quint64 counter_ = 0;
};

// A game replayed where nobody watches: no message, sound or window.
class SilentEffects : public Effects {
public:
    void ShowMessage(std::string_view, MessageIcon, std::string_view) override {}
    int WaveOutputDevices() override { return 0; }
    void PlayWave(std::string_view) override {}
    void OpenEndOfGame() override {}
    void OpenNewGame() override {}
};

struct DiceCheck {
    bool verified = false;
    QString reason;  // why not, in plain words
};

// The whole check: the secret matches the commit, every share seen is in the seed, and
// the game's players, course and moves, replayed from the seed, throw exactly the dice
// recorded. `setup` holds the names, seats, skins mode and course of the game.
DiceCheck CheckDice(const QByteArray& commit, const QByteArray& secret, const std::array<QByteArray, kSeats>& shares,
                    const GameState& setup, const std::vector<TurnRecord>& turns);

}  // namespace teeroll::net

namespace teeroll::net {

// The game's dice: the program's own draws, or in a network game the seed's.
class DiceSource final : public RandomSource {
public:
    explicit DiceSource(RandomSource& local) : local_(&local) {}
    void UseSeed(const QByteArray& seed) { seeded_.emplace(seed); }
    void UseLocal() { seeded_.reset(); }
    bool Seeded() const { return seeded_.has_value(); }
    double Next() override { return seeded_ ? seeded_->Next() : local_->Next(); }
    void SeedFromClock() override {
        if (!seeded_) local_->SeedFromClock();
    }

private:
    RandomSource* local_;
    std::optional<SeededRandom> seeded_;
};

}  // namespace teeroll::net
