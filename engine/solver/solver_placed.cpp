// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver_placed.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/hands.h"

namespace teeroll::solver {
namespace {

// A pair of places holds two slots (0 thrown, else face + 1) in either order: 91 pairs,
// numbered in the order of their sorted slots.
constexpr int kPairs = 13 * 14 / 2;
constexpr int kPairsOfPairs = kPairs * (kPairs + 1) / 2;
constexpr int kDense = 13 * kPairsOfPairs;

constexpr int PairIndex(int low, int high) { return low * 13 - low * (low - 1) / 2 + (high - low); }
int DenseOfPairs(int a, int b) { return a * kPairs - a * (a - 1) / 2 + (b - a); }

// Dice 1 and 2 sorted, dice 4 and 5 sorted, the lower pair first: one pattern for all the
// orders that only swap within or between the pairs.
Places Ordered(Places q) {
    if (q[0] > q[1]) std::swap(q[0], q[1]);
    if (q[3] > q[4]) std::swap(q[3], q[4]);
    if (std::pair(q[3], q[4]) < std::pair(q[0], q[1])) {
        std::swap(q[0], q[3]);
        std::swap(q[1], q[4]);
    }
    return q;
}

Places ColourSwapped(Places q) {
    for (std::uint8_t& s : q)
        if (s != 0) s = static_cast<std::uint8_t>(((s - 1) ^ 1) + 1);
    return q;
}

// The least dense number among the patterns no rule can tell from this one (die 3, then the
// pair of pairs, each pair sorted and the lower first; or the same of its colour twin),
// from tables, for the hot loops of the Hint.
constexpr auto kPairOf = [] {
    std::array<std::array<std::uint8_t, 13>, 13> pair{};
    for (int x = 0; x < 13; ++x)
        for (int y = 0; y < 13; ++y) pair[x][y] = static_cast<std::uint8_t>(PairIndex(std::min(x, y), std::max(x, y)));
    return pair;
}();
constexpr auto kTwinSlot = [] {
    std::array<std::uint8_t, 13> twin{};
    for (int s = 1; s < 13; ++s) twin[s] = static_cast<std::uint8_t>(((s - 1) ^ 1) + 1);
    return twin;
}();

int DenseOf(int die3, int a, int b) { return die3 * kPairsOfPairs + DenseOfPairs(std::min(a, b), std::max(a, b)); }

int Canonical(const Places& p) {
    const auto& t = kTwinSlot;
    return std::min(DenseOf(p[2], kPairOf[p[0]][p[1]], kPairOf[p[3]][p[4]]),
                    DenseOf(t[p[2]], kPairOf[t[p[0]]][t[p[1]]], kPairOf[t[p[3]]][t[p[4]]]));
}

// How many orders of five dice the pattern stands for.
int OrderCount(const Places& p) {
    const Places q = Ordered(p);
    const int left = q[0] == q[1] ? 1 : 2, right = q[3] == q[4] ? 1 : 2;
    const bool samePairs = q[0] == q[3] && q[1] == q[4];
    const int placed = left * right * (samePairs ? 1 : 2);
    return Ordered(ColourSwapped(p)) == q ? placed : 2 * placed;
}

}  // namespace

const PlacedSpace& PlacedSpace::Get() {
    static const PlacedSpace space;
    return space;
}

PlacedSpace::PlacedSpace() {
    // Every ordered pattern that is its colour twin's least, grouped by size: ids run by
    // size, so that a keep's children come after it and its parents before.
    constexpr std::uint8_t kNone = 0xFF;
    std::vector<std::uint8_t> sizeOf(kDense, kNone);  // of the canonical patterns
    std::array<Places, kPairs> pairs{};
    for (int low = 0; low < 13; ++low)
        for (int high = low; high < 13; ++high)
            pairs[PairIndex(low, high)] = {static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high)};
    // The ordered patterns in the order of their dense numbers.
    auto forEachOrdered = [&](auto visit) {
        int dense = 0;
        for (int die3 = 0; die3 < 13; ++die3)
            for (int a = 0; a < kPairs; ++a)
                for (int b = a; b < kPairs; ++b, ++dense)
                    visit(dense, Places{pairs[a][0], pairs[a][1], static_cast<std::uint8_t>(die3), pairs[b][0], pairs[b][1]});
    };
    std::array<int, 7> start{};  // then the first id of each size
    forEachOrdered([&](int dense, const Places& p) {
        if (Canonical(p) != dense) return;  // its colour twin's pattern stands for it
        const auto size = std::count_if(p.begin(), p.end(), [](std::uint8_t s) { return s != 0; });
        sizeOf[dense] = static_cast<std::uint8_t>(size);
        ++start[size + 1];
    });
    for (std::size_t size = 1; size < start.size(); ++size) start[size] += start[size - 1];
    rollBegin_ = start[5];
    byDense_.assign(kDense, 0);
    dice_.resize(static_cast<std::size_t>(start[6]));
    forEachOrdered([&](int dense, const Places& p) {
        if (sizeOf[dense] == kNone) return;
        const int id = start[sizeOf[dense]]++;
        byDense_[dense] = static_cast<std::uint16_t>(id);
        dice_[id] = p;
    });
    assert(dice_.size() < 65536);

    const int count = KeepCount();
    children_.resize(static_cast<std::size_t>(rollBegin_));
    parents_.resize(static_cast<std::size_t>(count));
    parentCount_.resize(static_cast<std::size_t>(count));
    for (int id = 0; id < count; ++id) {
        Places p = dice_[id];
        if (id < rollBegin_) {
            const auto place = std::find(p.begin(), p.end(), 0) - p.begin();
            for (int f = 0; f < kFaces; ++f) {
                p[place] = static_cast<std::uint8_t>(f + 1);
                children_[id][f] = static_cast<std::uint16_t>(Id(p));
            }
            p[place] = 0;
        }
        auto& up = parents_[id];
        int n = 0;
        for (std::uint8_t& s : p) {
            if (s == 0) continue;
            const std::uint8_t kept = std::exchange(s, 0);
            const auto parent = static_cast<std::uint16_t>(Id(p));
            s = kept;
            if (std::find(up.begin(), up.begin() + n, parent) == up.begin() + n) up[n++] = parent;
        }
        parentCount_[id] = static_cast<std::uint8_t>(n);
        for (int k = n; k < 5 && n > 0; ++k) up[k] = up[n - 1];
    }

    made_.reserve(static_cast<std::size_t>(RollCount()));
    sum_.reserve(static_cast<std::size_t>(RollCount()));
    weight_.reserve(static_cast<std::size_t>(RollCount()));
    const DiceSpace& ds = DiceSpace::Get();
    for (int id = rollBegin_; id < count; ++id) {
        std::array<int, 5> values{}, colours{};
        Multiset faces{};
        for (int d = 0; d < 5; ++d) {
            values[d] = FaceValue(dice_[id][d] - 1);
            colours[d] = FaceColour(dice_[id][d] - 1);
            ++faces[dice_[id][d] - 1];
        }
        // The multiset judges every hand but a five of a kind in "Mixd House", which only
        // the order of the dice decides.
        std::uint32_t made = ds.Made(ds.Id(faces) - ds.RollBegin(), FiveKindRule::Never);
        if (std::all_of(values.begin(), values.end(), [&](int v) { return v == values[0]; })) {
            const std::uint32_t mixed = 1u << (kMixedHouse - 1);
            made = JudgeHand(kMixedHouse, values, colours, 0) ? made | mixed : made & ~mixed;
        }
        made_.push_back(made);
        sum_.push_back(static_cast<std::uint8_t>(values[0] + values[1] + values[2] + values[3] + values[4]));
        weight_.push_back(OrderCount(dice_[id]) / (12.0 * 12 * 12 * 12 * 12));
    }
}

int PlacedSpace::Id(const Places& places) const { return byDense_[Canonical(places)]; }

}  // namespace teeroll::solver
