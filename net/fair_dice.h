// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dice nobody can foresee, the host included: each throw is drawn from a link of every
// party's hash chain, revealed only once the thrower's choice of dice is known to all, and
// every joined player checks each throw as it is made (docs/protocol.md).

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

// Every party (the host, party 0, and the players at seats 1-4) holds a hash chain: from a
// random end, each link is the hash of the next, and the first, the head, is what the
// party commits to at the start. For each throw it reveals the next link, which anyone can
// check against the one before; nobody, the party included, can know another party's next
// link before it is revealed.
inline constexpr int kParties = kSeats + 1;
inline constexpr int kChainLength = 256;  // more than the 216 throws a game of four can need
inline constexpr qsizetype kLinkBytes = 32;
using PartyLinks = std::array<QByteArray, kParties>;

// The link a party revealed before `link`: SHA-256("teeroll link " + link).
QByteArray LinkBefore(const QByteArray& link);

class HashChain {
public:
    explicit HashChain(int length = kChainLength);
    QByteArray Head() const { return links_.front(); }
    // The next link to reveal; empty once the chain is used up.
    QByteArray Next();
    int Revealed() const { return next_ - 1; }
    // The chain's first secret, shown at the end: it hashes back to every link revealed.
    QByteArray End() const { return links_.back(); }

private:
    std::vector<QByteArray> links_;  // head first
    int next_ = 1;
};

// A throw's seed, from its number, the dice thrown (bit d - 1 for die d) and every party's
// link for it, empty for a party not at the table.
QByteArray ThrowSeed(int throwNumber, int marks, const PartyLinks& links);

// The dice a throw gives, as the engine draws them: on a turn's first roll the chance target,
// then each die thrown in die order, its value and then its colour.
struct Thrown {
    int target = 0;                         // the first roll only
    std::array<int, kDice> values{}, colours{};  // 0 for a die not thrown
};
Thrown ThrownDice(const QByteArray& seed, int marks, bool firstRoll);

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

// One throw as every party saw it drawn: where it lands in the game's record and its seed.
struct ThrowRecord {
    int turn = 0;  // the index of the turn in the game's record
    int roll = 0;  // 0-2
    int marks = 0;
    QByteArray seed;
};

// One roll of the record against its throw: the dice thrown are the seed's, the others as
// they were. Empty when it holds, else why not.
QString CheckRoll(const ThrowRecord& throwRecord, const TurnRecord& turn, const GameState& setup);

// The whole game replayed through the engine from its throws: the turns follow the rules
// and every roll is its throw's. `setup` holds the names, seats, skins mode and course.
DiceCheck CheckDice(const std::vector<ThrowRecord>& throws, const GameState& setup,
                    const std::vector<TurnRecord>& turns);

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
