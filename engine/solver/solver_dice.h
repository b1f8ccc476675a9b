// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dice of a turn as the exact solver sees them: multisets of faces (a face is a value
// and a colour), folded by the colour swap, which no rule can tell apart. Every keep of
// zero to five dice has an id; ids run by size, so the rolls (size five) come last.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/solver/big_buffer.h"

namespace teeroll::solver {

constexpr int kFaces = 12;
constexpr int kAllCategories = (1 << 18) - 1;

// Face numbering puts the two colours of a value side by side, so the swap is f ^ 1.
constexpr int FaceOf(int value, int colour) { return 2 * (value - 1) + (colour - 1); }
constexpr int FaceValue(int face) { return face / 2 + 1; }
constexpr int FaceColour(int face) { return face % 2 + 1; }

// Counts per face.
using Multiset = std::array<std::uint8_t, kFaces>;

// Whether a five of a kind split two and three by colour makes "Mixd House". At the table
// it depends on which dice carry which colour (ByOrder, the rules' own, solved over the
// dice in their places); a multiset cannot see that and takes one side, Never or Always,
// which bound the true values from above and below.
enum class FiveKindRule { Never, Always, ByOrder };

class DiceSpace {
public:
    static const DiceSpace& Get();

    int KeepCount() const { return static_cast<int>(size_.size()); }
    // First id of each size; SizeBegin(6) == KeepCount().
    int SizeBegin(int size) const { return sizeBegin_[size]; }
    int RollBegin() const { return sizeBegin_[5]; }
    int RollCount() const { return KeepCount() - RollBegin(); }

    // The id of a multiset of up to five dice or of its colour twin; -1 when it has more.
    int Id(const Multiset& m) const;
    const Multiset& Dice(int id) const { return dice_[id]; }
    int Size(int id) const { return size_[id]; }

    // Keeps one die larger, one per face, for ids below RollBegin().
    const std::array<std::uint16_t, kFaces>& Children(int id) const { return children_[id]; }
    // Keeps one die smaller, each once.
    const std::uint16_t* ParentsBegin(int id) const { return parents_.data() + parentStart_[id]; }
    const std::uint16_t* ParentsEnd(int id) const { return parents_.data() + parentStart_[id + 1]; }

    // For a roll (index from 0, id = RollBegin() + index): the categories it makes other
    // than chance (bit c - 1 for category c), its total and its chance of being the first
    // roll of a turn, colour twin included. ByOrder is read as Never: a multiset lies in no order.
    std::span<const std::array<std::uint16_t, kFaces>> AllChildren() const { return children_; }
    std::span<const double> Weights() const { return weight_; }

    std::uint32_t Made(int roll, FiveKindRule rule) const {
        return rule == FiveKindRule::Always ? madeAlways_[roll] : madeNever_[roll];
    }
    int Sum(int roll) const { return sum_[roll]; }
    double Weight(int roll) const { return weight_[roll]; }

private:
    DiceSpace();

    template <class T>
    using Lasting = std::pmr::vector<T>;

    Lasting<Multiset> dice_{LastingMemory()};
    Lasting<std::uint8_t> size_{LastingMemory()};
    std::array<int, 7> sizeBegin_{};
    Lasting<std::uint16_t> byRank_{LastingMemory()};  // id of every multiset, twins included, for Id()
    Lasting<std::array<std::uint16_t, kFaces>> children_{LastingMemory()};
    Lasting<std::uint16_t> parents_{LastingMemory()};
    Lasting<std::uint32_t> parentStart_{LastingMemory()};
    Lasting<std::uint32_t> madeNever_{LastingMemory()}, madeAlways_{LastingMemory()};
    Lasting<std::uint8_t> sum_{LastingMemory()};
    Lasting<double> weight_{LastingMemory()};
};

// The categories (bit c - 1) that five dice in some order make, chance left out; the
// five-of-a-kind case of "Mixd House" follows the rule.
std::uint32_t MadeCategories(const Multiset& roll, FiveKindRule rule);

}  // namespace teeroll::solver
