#include "engine/solver/solver_placed.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/hands.h"

namespace teeroll::solver {
namespace {

constexpr int kCodes = 13 * 13 * 13 * 13 * 13;

int Code(const Places& p) {
    int code = 0;
    for (int i = 4; i >= 0; --i) code = code * 13 + p[i];
    return code;
}

Places Decode(int code) {
    Places p{};
    for (int i = 0; i < 5; ++i, code /= 13) p[i] = static_cast<std::uint8_t>(code % 13);
    return p;
}

int Size(const Places& p) {
    return static_cast<int>(std::count_if(p.begin(), p.end(), [](std::uint8_t s) { return s != 0; }));
}

// The least code among the patterns that the rules cannot tell from this one.
int CanonicalCode(Places p) {
    auto ordered = [](Places q) {
        if (q[0] > q[1]) std::swap(q[0], q[1]);
        if (q[3] > q[4]) std::swap(q[3], q[4]);
        if (std::pair(q[3], q[4]) < std::pair(q[0], q[1])) {
            std::swap(q[0], q[3]);
            std::swap(q[1], q[4]);
        }
        return Code(q);
    };
    const int code = ordered(p);
    for (std::uint8_t& s : p)
        if (s != 0) s = static_cast<std::uint8_t>(((s - 1) ^ 1) + 1);
    return std::min(code, ordered(p));
}

}  // namespace

const PlacedSpace& PlacedSpace::Get() {
    static const PlacedSpace space;
    return space;
}

PlacedSpace::PlacedSpace() {
    // Each pattern's canonical code; the canonical ones get ids by size, then by code.
    std::vector<int> canonical(kCodes);
    std::vector<std::pair<int, int>> keys;  // size, code
    for (int code = 0; code < kCodes; ++code) {
        canonical[code] = CanonicalCode(Decode(code));
        if (canonical[code] == code) keys.push_back({Size(Decode(code)), code});
    }
    std::sort(keys.begin(), keys.end());
    byCode_.assign(kCodes, 0);
    for (const auto& [size, code] : keys) {
        if (size == 5 && rollBegin_ == 0) rollBegin_ = static_cast<int>(dice_.size());
        byCode_[code] = static_cast<std::uint16_t>(dice_.size());
        dice_.push_back(Decode(code));
    }
    assert(dice_.size() < 65536);
    for (int code = 0; code < kCodes; ++code) byCode_[code] = byCode_[canonical[code]];

    const int count = KeepCount();
    children_.resize(static_cast<std::size_t>(rollBegin_));
    parentStart_.push_back(0);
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
        std::vector<std::uint16_t> up;
        for (std::uint8_t& s : p) {
            if (s == 0) continue;
            const std::uint8_t kept = std::exchange(s, 0);
            up.push_back(static_cast<std::uint16_t>(Id(p)));
            s = kept;
        }
        std::sort(up.begin(), up.end());
        up.erase(std::unique(up.begin(), up.end()), up.end());
        parents_.insert(parents_.end(), up.begin(), up.end());
        parentStart_.push_back(static_cast<std::uint32_t>(parents_.size()));
    }

    for (int id = rollBegin_; id < count; ++id) {
        std::array<int, 5> values{}, colours{};
        for (int d = 0; d < 5; ++d) {
            values[d] = FaceValue(dice_[id][d] - 1);
            colours[d] = FaceColour(dice_[id][d] - 1);
        }
        std::uint32_t made = 0;
        for (HandCategory c = 1; c <= 18; ++c)
            if (c != kChance && JudgeHand(c, values, colours, 0)) made |= 1u << (c - 1);
        made_.push_back(made);
        sum_.push_back(static_cast<std::uint8_t>(values[0] + values[1] + values[2] + values[3] + values[4]));
    }
    // Every order of five faces is one code without a thrown die.
    weight_.assign(static_cast<std::size_t>(RollCount()), 0);
    constexpr double kOrdered = 12.0 * 12 * 12 * 12 * 12;
    for (int code = 0; code < kCodes; ++code)
        if (byCode_[code] >= rollBegin_) weight_[byCode_[code] - rollBegin_] += 1 / kOrdered;
}

int PlacedSpace::Id(const Places& places) const { return byCode_[Code(places)]; }

}  // namespace teeroll::solver
