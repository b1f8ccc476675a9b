// SPDX-License-Identifier: GPL-3.0-or-later
// Solves the game for every claimed-set and writes the strategy table that the Hint reads.
//
//   solve_table [--rule order|never|always] [--threads N] [--compare FILE] [OUTPUT]
//
// Prints the solve time and V of the empty set (expected strokes over par of a whole game
// played perfectly); writes OUTPUT when given; with --compare, the largest difference from
// a table already on disk (exit status 1 when it exceeds 1e-4).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/solver/solver.h"
#include "engine/solver/strategy_table.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: solve_table [--rule order|never|always] [--threads N] [--compare FILE] [OUTPUT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace teeroll;
    solver::SolveOptions options;
    std::string output, compare;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rule" && i + 1 < argc) {
            const std::string rule = argv[++i];
            if (rule == "order") options.rule = solver::FiveKindRule::ByOrder;
            else if (rule == "never") options.rule = solver::FiveKindRule::Never;
            else if (rule == "always") options.rule = solver::FiveKindRule::Always;
            else return Usage();
        } else if (arg == "--threads" && i + 1 < argc) {
            options.threads = std::atoi(argv[++i]);
            if (options.threads < 1) return Usage();
        } else if (arg == "--compare" && i + 1 < argc) {
            compare = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
            output = arg;
        } else {
            return Usage();
        }
    }

    const auto start = std::chrono::steady_clock::now();
    std::vector<float> values = solver::SolveValues(options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    constexpr const char* kRuleText[] = {"never makes", "split 2-3 makes", "makes by its order"};
    std::printf("solved %zu claimed-sets in %.2f s on %d threads (five of a kind %s \"Mixd House\")\n",
                values.size(), seconds, options.threads, kRuleText[static_cast<int>(options.rule)]);
    std::printf("V(empty set) = %.6f strokes over par for a whole game\n", values[0]);
    const StrategyTable table(std::move(values), options.rule);

    int status = 0;
    if (!compare.empty()) {
        const StrategyReadResult old = ReadStrategyTable(compare);
        if (!old.table) {
            std::fprintf(stderr, "%s\n", old.error.c_str());
            return 1;
        }
        if (old.table->Rule() != table.Rule()) {
            std::fprintf(stderr, "%s was solved with another five-of-a-kind rule\n", compare.c_str());
            status = 1;
        }
        double worst = 0;
        for (std::size_t s = 0; s < StrategyTable::kCount; ++s)
            worst = std::max(worst, std::fabs(double{old.table->Values()[s]} - table.Values()[s]));
        std::printf("largest difference from %s: %.3g\n", compare.c_str(), worst);
        if (worst > 1e-4) status = 1;
    }
    if (!output.empty()) {
        if (const std::string error = WriteStrategyTable(output, table); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %s\n", output.c_str());
    }
    return status;
}
