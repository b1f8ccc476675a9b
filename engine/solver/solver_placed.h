// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice of a turn in their places, for the turns in which "Mixd House" is open. A five
// of a kind split two and three by colour makes it only when dice 1 and 2 share a colour
// and dice 4 and 5 show the other (die 3 either), and a thrown die lands in its own place;
// so the places matter, but no rule tells apart dice 1 and 2, dice 4 and 5, the two
// pairs, or the colours. One pattern of places stands for all those it maps onto.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/solver/big_buffer.h"
#include "engine/solver/solver_dice.h"

namespace teeroll::solver {

// Per die: 0 for a die to be thrown, else its face + 1.
using Places = std::array<std::uint8_t, 5>;

constexpr std::uint8_t PlaceOf(int value, int colour) {
    return static_cast<std::uint8_t>(FaceOf(value, colour) + 1);
}

// The keeps of dice in place, laid out as DiceSpace lays out its multisets: ids run by the
// number of dice kept, so the rolls (five) come last.
class PlacedSpace {
public:
    static const PlacedSpace& Get();

    int KeepCount() const { return static_cast<int>(dice_.size()); }
    int RollBegin() const { return rollBegin_; }
    int RollCount() const { return KeepCount() - RollBegin(); }

    int Id(const Places& places) const;
    const Places& Dice(int id) const { return dice_[id]; }

    // The first thrown place filled with each face, for ids below RollBegin().
    const std::array<std::uint16_t, kFaces>& Children(int id) const { return children_[id]; }
    // One die fewer kept, each once.
    const std::uint16_t* ParentsBegin(int id) const { return parents_[id].data(); }
    const std::uint16_t* ParentsEnd(int id) const { return parents_[id].data() + parentCount_[id]; }
    // The same five wide, the last repeated, as the solver's kernel reads them; id 0 has none.
    std::span<const std::array<std::uint16_t, 5>> PaddedParents() const { return parents_; }

    // For a roll (index from 0): the categories its dice make as they lie, chance left
    // out; its total; its chance of being a turn's first roll.
    std::uint32_t Made(int roll) const { return made_[roll]; }
    int Sum(int roll) const { return sum_[roll]; }
    double Weight(int roll) const { return weight_[roll]; }

    std::span<const std::array<std::uint16_t, kFaces>> AllChildren() const { return children_; }
    std::span<const double> Weights() const { return weight_; }

private:
    PlacedSpace();

    template <class T>
    using Lasting = std::pmr::vector<T>;

    Lasting<Places> dice_{LastingMemory()};
    int rollBegin_ = 0;
    Lasting<std::uint16_t> byDense_{LastingMemory()};  // id by the dense number of the least pattern
    Lasting<std::array<std::uint16_t, kFaces>> children_{LastingMemory()};
    Lasting<std::array<std::uint16_t, 5>> parents_{LastingMemory()};
    Lasting<std::uint8_t> parentCount_{LastingMemory()};
    Lasting<std::uint32_t> made_{LastingMemory()};
    Lasting<std::uint8_t> sum_{LastingMemory()};
    Lasting<double> weight_{LastingMemory()};
};

}  // namespace teeroll::solver
