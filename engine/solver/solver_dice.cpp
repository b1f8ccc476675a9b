// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver_dice.h"

#include <algorithm>
#include <cassert>

#include "engine/hands.h"

namespace teeroll::solver {
namespace {

std::uint64_t Key(const Multiset& m) {
    std::uint64_t key = 0;
    for (int f = 0; f < kFaces; ++f) key = key << 3 | m[f];
    return key;
}

// C(n, k) for n up to 15 and k up to 5.
constexpr auto kBinomial = [] {
    std::array<std::array<int, 6>, 16> c{};
    for (int n = 0; n < 16; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= std::min(n, 5); ++k) c[n][k] = c[n - 1][k - 1] + (k < n ? c[n - 1][k] : 0);
    }
    return c;
}();

// Multisets of each size before it: C(11 + size, size) multisets of `size` dice.
constexpr std::array<int, 7> kRankStart = {0, 1, 13, 91, 455, 1820, 6188};

// A dense number for every multiset of up to five dice: its faces sorted, a1 <= ... <= ak,
// become the set {a_i + i - 1} of distinct numbers, ranked in colex order within its size.
int Rank(const Multiset& m) {
    int k = 0, rank = 0;
    for (int f = 0; f < kFaces; ++f)
        for (int j = 0; j < m[f]; ++j, ++k) {
            if (k == 5) return -1;
            rank += kBinomial[f + k][k + 1];
        }
    return kRankStart[k] + rank;
}

Multiset Twin(const Multiset& m) {
    Multiset t{};
    for (int f = 0; f < kFaces; ++f) t[f ^ 1] = m[f];
    return t;
}

// Every multiset of `left` more dice over faces from `face` on, appended in key order.
void Enumerate(Multiset& m, int face, int left, std::vector<Multiset>& out) {
    if (face == kFaces - 1) {
        m[face] = static_cast<std::uint8_t>(left);
        out.push_back(m);
        m[face] = 0;
        return;
    }
    for (int n = left; n >= 0; --n) {
        m[face] = static_cast<std::uint8_t>(n);
        Enumerate(m, face + 1, left - n, out);
    }
    m[face] = 0;
}

}  // namespace

std::uint32_t MadeCategories(const Multiset& roll, FiveKindRule rule) {
    std::array<int, 5> values{}, colours{};
    int n = 0;
    for (int f = 0; f < kFaces; ++f)
        for (int k = 0; k < roll[f]; ++k) {
            values[n] = FaceValue(f);
            colours[n] = FaceColour(f);
            ++n;
        }
    assert(n == 5);
    std::uint32_t made = 0;
    for (HandCategory c = 1; c <= 18; ++c)
        if (c != kChance && JudgeHand(c, values, colours, 0)) made |= 1u << (c - 1);

    // Sorted by face, a five of a kind split two and three reads as a mixed house; in play
    // that holds only for some orders of the dice, so the rule decides.
    if (std::all_of(values.begin(), values.end(), [&](int v) { return v == values[0]; })) {
        const int ones = static_cast<int>(std::count(colours.begin(), colours.end(), 1));
        const bool split = ones == 2 || ones == 3;
        const std::uint32_t bit = 1u << (kMixedHouse - 1);
        made = split && rule == FiveKindRule::Always ? made | bit : made & ~bit;
    }
    return made;
}

const DiceSpace& DiceSpace::Get() {
    static const DiceSpace space;
    return space;
}

DiceSpace::DiceSpace() {
    // Sized once, as the storage lasts the run: at most every multiset, at most five parents.
    byRank_.assign(static_cast<std::size_t>(kRankStart[6]), 0);
    dice_.reserve(static_cast<std::size_t>(kRankStart[6]));
    size_.reserve(static_cast<std::size_t>(kRankStart[6]));
    for (int size = 0; size <= 5; ++size) {
        sizeBegin_[size] = static_cast<int>(dice_.size());
        std::vector<Multiset> all;
        Multiset m{};
        Enumerate(m, 0, size, all);
        for (const Multiset& d : all) {
            const Multiset twin = Twin(d);
            if (Key(twin) < Key(d)) continue;  // the twin stands for both
            const auto id = static_cast<std::uint16_t>(dice_.size());
            dice_.push_back(d);
            size_.push_back(static_cast<std::uint8_t>(size));
            byRank_[Rank(d)] = id;
            byRank_[Rank(twin)] = id;
        }
    }
    sizeBegin_[6] = static_cast<int>(dice_.size());

    const int count = KeepCount();
    children_.resize(count);
    parents_.reserve(5 * static_cast<std::size_t>(count));
    parentStart_.reserve(static_cast<std::size_t>(count) + 1);
    parentStart_.push_back(0);
    for (int id = 0; id < count; ++id) {
        Multiset m = dice_[id];
        if (size_[id] < 5)
            for (int f = 0; f < kFaces; ++f) {
                ++m[f];
                children_[id][f] = static_cast<std::uint16_t>(Id(m));
                --m[f];
            }
        std::vector<std::uint16_t> up;
        for (int f = 0; f < kFaces; ++f) {
            if (m[f] == 0) continue;
            --m[f];
            up.push_back(static_cast<std::uint16_t>(Id(m)));
            ++m[f];
        }
        std::sort(up.begin(), up.end());
        up.erase(std::unique(up.begin(), up.end()), up.end());
        parents_.insert(parents_.end(), up.begin(), up.end());
        parentStart_.push_back(static_cast<std::uint32_t>(parents_.size()));
    }

    constexpr double kOrdered = 12.0 * 12 * 12 * 12 * 12;
    for (auto* rolls : {&madeNever_, &madeAlways_}) rolls->reserve(static_cast<std::size_t>(RollCount()));
    sum_.reserve(static_cast<std::size_t>(RollCount()));
    weight_.reserve(static_cast<std::size_t>(RollCount()));
    for (int id = RollBegin(); id < count; ++id) {
        const Multiset& m = dice_[id];
        // The rules part only on a five of a kind: judged once for the rest.
        const std::uint32_t never = MadeCategories(m, FiveKindRule::Never);
        bool fiveKind = false;
        for (int f = 0; f < kFaces; f += 2) fiveKind = fiveKind || m[f] + m[f + 1] == 5;
        madeNever_.push_back(never);
        madeAlways_.push_back(fiveKind ? MadeCategories(m, FiveKindRule::Always) : never);
        int sum = 0;
        double orders = 120;  // 5!
        for (int f = 0; f < kFaces; ++f) {
            sum += m[f] * FaceValue(f);
            for (int k = 2; k <= m[f]; ++k) orders /= k;
        }
        sum_.push_back(static_cast<std::uint8_t>(sum));
        weight_.push_back(orders * (Twin(m) == m ? 1 : 2) / kOrdered);
    }
}

int DiceSpace::Id(const Multiset& m) const {
    const int rank = Rank(m);
    return rank < 0 ? -1 : byRank_[rank];
}

}  // namespace teeroll::solver
