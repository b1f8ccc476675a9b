// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/solver_turn.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <limits>
#include <span>

#include "engine/hands.h"
#include "engine/solver/solver_placed.h"

namespace teeroll::solver {
namespace {

using Lanes = float __attribute__((vector_size(kLanes * sizeof(float))));
using Eight = float __attribute__((vector_size(8 * sizeof(float))));
using Half = double __attribute__((vector_size(8 * sizeof(double))));
static_assert(kLanes == 16, "the first roll's sum splits the lanes in two halves of eight");
// Without the wide units enabled the compiler would align Lanes to 16 bytes only, and the
// wide clones of the kernel need 64.
struct alignas(64) Block {
    Lanes v;
};
constexpr float kInf = std::numeric_limits<float>::infinity();

// The kernel is built for the wider vector units too and picks one when the program loads.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TEEROLL_LANE_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define TEEROLL_LANE_CLONES
#endif

// The dice space flattened for the kernel, with loops of fixed or sorted lengths: their
// branches then predict well. The children and chances are read from the space itself.
struct Tables {
    // The made categories of a roll (bit numbers, chance left out).
    struct Claims {
        std::uint16_t roll;
        std::uint8_t sum, count;
        std::array<std::uint8_t, 12> categories;
    };
    using Parents = std::array<std::uint16_t, 5>;

    int rollBegin = 0, count = 0;
    std::span<const std::array<std::uint16_t, kFaces>> children;  // for ids below rollBegin
    // Each keep's one-die-smaller keeps, the last repeated to fill five; id 0 has none.
    std::span<const Parents> parents;
    std::pmr::vector<Parents> ownParents{LastingMemory()};  // when the space keeps them unpadded
    std::pmr::vector<Claims> claims{LastingMemory()};       // by number of categories made
    std::span<const double> weight;                         // per roll

    // From either space: the multisets, or the dice in their places.
    template <class Space, class MadeFn>
    Tables(const Space& ds, MadeFn made) {
        rollBegin = ds.RollBegin();
        count = ds.KeepCount();
        children = ds.AllChildren();
        weight = ds.Weights();
        if constexpr (requires { ds.PaddedParents(); }) {
            parents = ds.PaddedParents();
        } else {
            ownParents.resize(static_cast<std::size_t>(count));
            for (int id = 1; id < count; ++id) {
                const std::uint16_t* first = ds.ParentsBegin(id);
                const auto n = ds.ParentsEnd(id) - first;
                assert(n >= 1 && n <= 5);
                for (int k = 0; k < 5; ++k) ownParents[id][k] = first[std::min<std::ptrdiff_t>(k, n - 1)];
            }
            parents = ownParents;
        }
        // Placed by their number of categories, in roll order within each number.
        std::array<int, 14> start{};
        for (int r = 0; r < ds.RollCount(); ++r) {
            assert(std::popcount(made(r)) <= 12);
            ++start[std::popcount(made(r)) + 1];
        }
        for (std::size_t n = 1; n < start.size(); ++n) start[n] += start[n - 1];
        claims.resize(static_cast<std::size_t>(ds.RollCount()));
        for (int r = 0; r < ds.RollCount(); ++r) {
            Claims c{static_cast<std::uint16_t>(r), static_cast<std::uint8_t>(ds.Sum(r)), 0, {}};
            for (std::uint32_t m = made(r); m != 0; m &= m - 1)
                c.categories[c.count++] = static_cast<std::uint8_t>(std::countr_zero(m));
            claims[start[c.count]++] = c;
        }
    }
};

const Tables& MultisetTables(FiveKindRule rule) {
    auto tables = [](FiveKindRule r) {
        const DiceSpace& ds = DiceSpace::Get();
        return Tables(ds, [&ds, r](int roll) { return ds.Made(roll, r); });
    };
    static const Tables never = tables(FiveKindRule::Never), always = tables(FiveKindRule::Always);
    return rule == FiveKindRule::Always ? always : never;
}

const Tables& PlacedTables() {
    static const Tables placed = [] {
        const PlacedSpace& ps = PlacedSpace::Get();
        return Tables(ps, [&ps](int roll) { return ps.Made(roll); });
    }();
    return placed;
}

// The dice's places matter only while "Mixd House" is open in some lane: without it the
// multisets give the same values, about ten times faster.
bool NeedsPlaces(FiveKindRule rule, std::span<const TurnJob> jobs) {
    if (rule != FiveKindRule::ByOrder) return false;
    return std::any_of(jobs.begin(), jobs.end(),
                       [](const TurnJob& j) { return !(j.claimed & (1u << (kMixedHouse - 1))); });
}

inline void MinInto(Lanes& a, const Lanes& b) { a = a < b ? a : b; }

// Each keep's value becomes the average over one more die of the larger keep's value,
// from four dice down to none; the rolls (five dice) already hold theirs.
inline void Expect(const Tables& t, Block* v) {
    const Lanes twelfth = Lanes{} + 1.0f / 12;
    for (int id = t.rollBegin - 1; id >= 0; --id) {
        const auto& c = t.children[id];
        // Pairwise, so that the adds do not wait on one another.
        const Lanes s0 = (v[c[0]].v + v[c[1]].v) + (v[c[2]].v + v[c[3]].v);
        const Lanes s1 = (v[c[4]].v + v[c[5]].v) + (v[c[6]].v + v[c[7]].v);
        const Lanes s2 = (v[c[8]].v + v[c[9]].v) + (v[c[10]].v + v[c[11]].v);
        v[id].v = (s0 + s1 + s2) * twelfth;
    }
}

// Each keep's value becomes the best over all its sub-keeps: its own or a one-die-smaller
// keep's best, so a roll ends holding its best keep.
inline void BestKeep(const Tables& t, Block* v) {
    for (int id = 1; id < t.count; ++id) {
        const auto& p = t.parents[id];
        Lanes a = v[id].v, b = v[p[0]].v, c = v[p[1]].v;
        MinInto(a, v[p[2]].v);
        MinInto(b, v[p[3]].v);
        MinInto(c, v[p[4]].v);
        MinInto(a, b);
        MinInto(a, c);
        v[id].v = a;
    }
}

TEEROLL_LANE_CLONES
void RunTurn(const Tables& t, const Block* claimValue, const Block& target, const Block* offsets,
             Block* accept, Block* v, float* before2, float* before3, Block& out) {
    const int rolls = t.count - t.rollBegin;
    const Lanes inf = Lanes{} + kInf;
    const Lanes birdie = offsets[0].v, par = offsets[1].v, bogey = offsets[2].v;

    // A missed claim costs its offset plus the rest; the cheapest such claim is the same
    // for every roll.
    Lanes dump = inf;
    for (int c = 0; c < 18; ++c) MinInto(dump, claimValue[c].v);
    dump += offsets[3].v;

    // Chance is made in the lanes whose target is the roll's total.
    Block chance[31];
    for (int sum = 5; sum <= 30; ++sum)
        chance[sum].v = target.v == (Lanes{} + static_cast<float>(sum)) ? claimValue[kChance - 1].v : inf;

    // The best made claim of each roll, without its roll's offset.
    for (const Tables::Claims& c : t.claims) {
        Lanes a = chance[c.sum].v;
        for (int k = 0; k < c.count; ++k) MinInto(a, claimValue[c.categories[k]].v);
        accept[c.roll].v = a;
    }

    Block* roll = v + t.rollBegin;
    for (int r = 0; r < rolls; ++r) {
        Lanes x = accept[r].v + bogey;
        MinInto(x, dump);
        roll[r].v = x;
    }
    Expect(t, v);
    if (before3) std::memcpy(before3, v, sizeof(Block) * static_cast<std::size_t>(t.count));
    BestKeep(t, v);

    for (int r = 0; r < rolls; ++r) {
        Lanes x = accept[r].v + par;
        MinInto(x, dump);
        MinInto(roll[r].v, x);
    }
    Expect(t, v);
    if (before2) std::memcpy(before2, v, sizeof(Block) * static_cast<std::size_t>(t.count));
    BestKeep(t, v);

    // The first roll throws all five dice: weigh each roll by its chance. Thousands of
    // small terms: in floats their sum would lose the fifth decimal.
    // Two halves, each one register wide: a vector wider than the widest unit would make
    // the compiler keep the sum in memory.
    Half low{}, high{};
    for (int r = 0; r < rolls; ++r) {
        Lanes x = accept[r].v + birdie;
        MinInto(x, dump);
        MinInto(x, roll[r].v);
        const Half w = Half{} + t.weight[r];
        low += w * __builtin_convertvector(__builtin_shufflevector(x, x, 0, 1, 2, 3, 4, 5, 6, 7), Half);
        high += w * __builtin_convertvector(__builtin_shufflevector(x, x, 8, 9, 10, 11, 12, 13, 14, 15), Half);
    }
    const auto lowFloats = __builtin_convertvector(low, Eight), highFloats = __builtin_convertvector(high, Eight);
    out.v = __builtin_shufflevector(lowFloats, highFloats, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

}  // namespace

struct TurnBatch::Buffers {
    std::vector<Block> claimValue = std::vector<Block>(18);
    Block target{}, out{};
    std::array<Block, 4> offsets{};
    std::vector<Block, BigBufferAllocator<Block>> accept, v;
};

TurnBatch::TurnBatch(FiveKindRule rule) : buffers_(std::make_unique<Buffers>()), rule_(rule) {
    const Tables& t = rule == FiveKindRule::ByOrder ? PlacedTables() : MultisetTables(rule);
    buffers_->accept.resize(static_cast<std::size_t>(t.count - t.rollBegin));
    buffers_->v.resize(static_cast<std::size_t>(t.count));
}

TurnBatch::~TurnBatch() = default;

void TurnBatch::Solve(std::span<const TurnJob> jobs, const float* values, float* out,
                      KeepTables* keeps) {
    Buffers& b = *buffers_;
    for (std::size_t start = 0; start < jobs.size(); start += kLanes) {
        const std::size_t n = std::min<std::size_t>(kLanes, jobs.size() - start);
        const bool placed = NeedsPlaces(rule_, jobs.subspan(start, n));
        const Tables& t = placed ? PlacedTables() : MultisetTables(rule_);
        for (int lane = 0; lane < kLanes; ++lane) {
            // Spare lanes repeat the first job; their results are dropped.
            const TurnJob& job = jobs[start + (static_cast<std::size_t>(lane) < n ? lane : 0)];
            for (int c = 0; c < 18; ++c) {
                const ClaimedSet bit = 1u << c;
                b.claimValue[c].v[lane] = job.claimed & bit ? kInf : values[job.claimed | bit];
            }
            b.target.v[lane] = static_cast<float>(job.target);
            for (int k = 0; k < 4; ++k) b.offsets[k].v[lane] = job.offsets[k];
        }
        float* before2 = nullptr;
        float* before3 = nullptr;
        if (keeps && start == 0) {
            const auto floats = static_cast<std::size_t>(t.count) * kLanes;
            keeps->placed = placed;
            keeps->before2.resize(floats);
            keeps->before3.resize(floats);
            before2 = keeps->before2.data();
            before3 = keeps->before3.data();
        }
        RunTurn(t, b.claimValue.data(), b.target, b.offsets.data(), b.accept.data(), b.v.data(),
                before2, before3, b.out);
        for (std::size_t i = 0; i < n; ++i) out[start + i] = b.out.v[i];
    }
}

}  // namespace teeroll::solver
