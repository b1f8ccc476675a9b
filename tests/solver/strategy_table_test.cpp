// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy table file: what it holds, and every way a damaged file is refused.

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/solver/strategy_table.h"
#include "test_tables.h"

namespace teeroll::testing {
namespace {

using solver::FiveKindRule;

// Gives each set 0.375 strokes per open category, so the empty set is worth 18 × 0.375 = 6.75.
// That stays inside the committed table's bounds of -1 to +2 per category. The finished game is
// held at zero, which the parser requires.
StrategyTable SampleTable() {
    std::vector<float> values(StrategyTable::kCount);
    for (std::size_t s = 0; s < values.size(); ++s) values[s] = static_cast<float>(18 - std::popcount(s)) * 0.375f;
    values.back() = 0;
    return StrategyTable(std::move(values), FiveKindRule::Always);
}

// Writes `w` little-endian into the four bytes at `at`, so 3 becomes 03 00 00 00. The string must
// already reach `at + 4`.
void PutWord(std::string& bytes, std::size_t at, std::uint32_t w) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>(w >> (8 * k) & 0xFF);
}

// The checksum made to agree with the rest of the file, to reach the checks after it.
void MendChecksum(std::string& bytes) {
    // Runs the CRC over the header's first 20 bytes, then continues it over every byte from 24 on.
    // The stored checksum at 20–23 is left out of its own sum.
    PutWord(bytes, 20, Crc32(bytes.data() + 24, bytes.size() - 24, Crc32(bytes.data(), 20)));
}

// Values start at byte 24, four bytes each, as raw float bits. The checksum is mended so that the
// value check, not the checksum, is what refuses the file.
void SetValue(std::string& bytes, std::size_t index, float value) {
    PutWord(bytes, 24 + 4 * index, std::bit_cast<std::uint32_t>(value));
    MendChecksum(bytes);
}

// The check value of "123456789" proves the standard polynomial. The split call proves the third
// argument continues a running sum, which `MendChecksum` depends on.
TEST(StrategyTableFile, Crc32IsTheStandardOne) {
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32("", 0), 0u);
    EXPECT_EQ(Crc32("56789", 5, Crc32("1234", 4)), 0xCBF43926u);
}

// The header is 24 bytes, followed by one float per claimed set.
TEST(StrategyTableFile, BytesReadBackAsWritten) {
    const StrategyTable table = SampleTable();
    const std::string bytes = FormatStrategyBytes(table);
    EXPECT_EQ(bytes.size(), 24 + 4 * StrategyTable::kCount);
    EXPECT_EQ(bytes.substr(0, 8), "TEEROLLV");
    const StrategyReadResult read = ParseStrategyBytes(bytes);
    ASSERT_TRUE(read.table) << read.error;
    EXPECT_EQ(read.table->Values(), table.Values());
    EXPECT_EQ(read.table->Rule(), FiveKindRule::Always);
}

// `what` names the damage in failure output, and `apply` changes a copy of a good file in place.
struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    const char* reason;  // a piece of the error text
};

// Each damage starts from a fresh copy of `good`. Only the mended cases update the checksum. The
// others expect their header fault to be named ahead of the stale checksum.
TEST(StrategyTableFile, DamagedBytesAreRefused) {
    const std::string good = FormatStrategyBytes(SampleTable());
    const Damage damages[] = {
        {"empty", [](std::string& b) { b.clear(); }, "not a strategy table"},
        {"wrong magic", [](std::string& b) { b[0] = 'X'; }, "not a strategy table"},
        {"newer version", [](std::string& b) { PutWord(b, 8, 3); }, "version 3"},
        // Its checksum left the header out; solve_table makes it again.
        {"first version", [](std::string& b) { PutWord(b, 8, 1); }, "version 1 is not 2"},
        {"other count", [](std::string& b) { PutWord(b, 12, 1000); }, "262144"},
        {"unknown rule", [](std::string& b) { PutWord(b, 16, 7); }, "rule"},
        {"unknown rule, checksum mended",
         [](std::string& b) { PutWord(b, 16, 3); MendChecksum(b); }, "rule"},
        {"cut short", [](std::string& b) { b.pop_back(); }, "bytes long"},
        {"trailing byte", [](std::string& b) { b.push_back('\0'); }, "bytes long"},
        {"flipped bit", [](std::string& b) { b[1000] ^= 0x10; }, "checksum"},
        {"checksum itself", [](std::string& b) { b[20] ^= 0x01; }, "checksum"},
        {"not a number", [](std::string& b) { SetValue(b, 77, std::nanf("")); }, "not a number"},
        {"infinite", [](std::string& b) { SetValue(b, 5, INFINITY); }, "not a number"},
        {"finished game with a value",
         [](std::string& b) { SetValue(b, StrategyTable::kCount - 1, 1.0f); }, "finished game"},
    };
    for (const Damage& d : damages) {
        std::string bytes = good;
        d.apply(bytes);
        const StrategyReadResult read = ParseStrategyBytes(bytes);
        EXPECT_FALSE(read.table) << d.what;
        EXPECT_NE(read.error.find(d.reason), std::string::npos) << d.what << ": " << read.error;
    }
}

// One bit flipped anywhere in the header, where a rule bit read under the other rule, or in
// the values is caught, whatever the check that catches it.
TEST(StrategyTableFile, EverySingleBitFlipInTheHeaderAndValuesIsRefused) {
    // All 24 header bytes are flipped under each rule. A flipped rule bit can land on another
    // valid rule, so only the checksum, which covers the header, catches that case.
    for (FiveKindRule rule : {FiveKindRule::Never, FiveKindRule::Always, FiveKindRule::ByOrder}) {
        const std::string good = FormatStrategyBytes(StrategyTable(SampleTable().Values(), rule));
        ASSERT_TRUE(ParseStrategyBytes(good).table);
        std::vector<std::size_t> offsets;
        for (std::size_t at = 0; at < 24; ++at) offsets.push_back(at);
        // The values' bytes are all alike to the checksum; a few under one rule suffice.
        if (rule == FiveKindRule::Never)
            for (std::size_t at : {std::size_t{24}, std::size_t{27}, std::size_t{4099}, good.size() - 1})
                offsets.push_back(at);
        for (std::size_t at : offsets) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string bytes = good;
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
                const StrategyReadResult read = ParseStrategyBytes(bytes);
                EXPECT_FALSE(read.table) << "rule " << int(rule) << ", byte " << at << ", bit " << bit;
                EXPECT_FALSE(read.error.empty());
            }
        }
    }
}

// The directory name joins gtest's random seed and the test name, so concurrent runs do not share
// files. `TearDown` removes the directory and everything in it.
class StrategyTableFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("teeroll-strategy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

// A single entry in the directory shows that any temporary was renamed or removed.
TEST_F(StrategyTableFiles, WrittenFileReadsBackAndLeavesNoTemporary) {
    const std::string path = (dir_ / kStrategyFileName).string();
    ASSERT_EQ(WriteStrategyTable(path, SampleTable()), "");
    const StrategyReadResult read = ReadStrategyTable(path);
    ASSERT_TRUE(read.table) << read.error;
    EXPECT_EQ(read.table->Values(), SampleTable().Values());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

// A missing file, a missing parent directory and an unloaded default table each yield a non-empty
// error rather than a table.
TEST_F(StrategyTableFiles, FailuresAreReportedAndKeepTheOldFile) {
    const std::string path = (dir_ / kStrategyFileName).string();
    EXPECT_NE(ReadStrategyTable(path).error.find("cannot open"), std::string::npos);
    EXPECT_NE(WriteStrategyTable((dir_ / "missing" / "t.bin").string(), SampleTable()), "");
    EXPECT_NE(WriteStrategyTable(path, StrategyTable()), "");

    ASSERT_EQ(WriteStrategyTable(path, SampleTable()), "");
    // A directory at the temporary's path makes the second write fail before it touches `path`.
    // The read afterwards still finds the sample values.
    std::filesystem::create_directory(path + ".part");  // the temporary cannot be made
    EXPECT_NE(WriteStrategyTable(path, StrategyTable(std::vector<float>(StrategyTable::kCount), FiveKindRule::Never)), "");
    const StrategyReadResult read = ReadStrategyTable(path);
    ASSERT_TRUE(read.table) << read.error;
    EXPECT_EQ(read.table->Values(), SampleTable().Values());

    // The file reader checks the header before it reads the values.
    const std::string good = FormatStrategyBytes(SampleTable());
    // Byte 5000 falls in the values, so the header checks pass and the checksum is what fails.
    std::string flipped = good;
    flipped[5000] ^= 0x40;
    const std::pair<std::string, const char*> files[] = {
        {"TEEROLLV", "not a strategy table"},
        {good.substr(0, good.size() - 4), "bytes long"},
        {good + "x", "bytes long"},
        {flipped, "checksum"},
    };
    // Each damaged file is written over `path`. The error must name both the file and the reason.
    for (const auto& [bytes, reason] : files) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        const StrategyReadResult damaged = ReadStrategyTable(path);
        EXPECT_FALSE(damaged.table) << reason;
        EXPECT_NE(damaged.error.find(path), std::string::npos) << damaged.error;
        EXPECT_NE(damaged.error.find(reason), std::string::npos) << damaged.error;
    }
}

// The committed table must have been built under the by-order rule.
TEST(CommittedStrategyTable, LiesBesideTheProgramsAndIsSane) {
    const StrategyTable& table = CommittedTable();
    ASSERT_TRUE(table.Loaded());
    EXPECT_EQ(table.Rule(), FiveKindRule::ByOrder);
    // Each open category costs between a birdie (-1) and a double bogey (+2).
    for (solver::ClaimedSet s = 0; s < StrategyTable::kCount; ++s) {
        // With no claims, `open` is 18, so the value must lie between -18 and 36. A finished game
        // has 0 open and must be exactly 0.
        const int open = 18 - std::popcount(s);
        ASSERT_GE(table.Value(s), -open) << s;
        ASSERT_LE(table.Value(s), 2 * open) << s;
    }
}

}  // namespace
}  // namespace teeroll::testing
