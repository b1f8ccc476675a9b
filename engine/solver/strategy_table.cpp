// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/solver/strategy_table.h"

#include "engine/local_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>

namespace teeroll {
namespace {

constexpr char kMagic[8] = {'T', 'E', 'E', 'R', 'O', 'L', 'L', 'V'};
// 2: the checksum covers the header too. A version 1 file is refused, and solved again.
constexpr std::uint32_t kVersion = 2;
constexpr std::size_t kHeaderSize = 8 + 4 * 4;
constexpr std::size_t kCrcAt = kHeaderSize - 4;  // the checksum is the header's last word

// Eight tables, so that the checksum of the megabyte read at the first hint or review takes
// eight bytes a step: byte by byte it cost a few milliseconds. Row k holds the checksum of a
// byte followed by k zero bytes.
constexpr std::array<std::array<std::uint32_t, 256>, 8> MakeCrcTables() {
    std::array<std::array<std::uint32_t, 256>, 8> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t n = 0; n < 256; ++n)
            table[k][n] = table[0][table[k - 1][n] & 0xFF] ^ (table[k - 1][n] >> 8);
    return table;
}
constexpr auto kCrcTable = MakeCrcTables();

void PutWord(std::string& out, std::uint32_t w) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>(w >> (8 * k) & 0xFF));
}

std::uint32_t GetWord(std::string_view bytes, std::size_t at) {
    std::uint32_t w = 0;
    for (int k = 0; k < 4; ++k)
        w |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + k])) << (8 * k);
    return w;
}

StrategyReadResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

StrategyTable::StrategyTable(StrategyValues values, solver::FiveKindRule rule)
    : values_(std::move(values)), rule_(rule) {}

StrategyTable::StrategyTable(const std::vector<float>& values, solver::FiveKindRule rule)
    : StrategyTable(StrategyValues(values.begin(), values.end()), rule) {}

std::uint32_t Crc32(const void* data, std::size_t size, std::uint32_t crc) {
    const auto* p = static_cast<const unsigned char*>(data);
    const auto& t = kCrcTable;
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (; size >= 8; size -= 8, p += 8) {
        const std::uint32_t low = c ^ (p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        c = t[7][low & 0xFF] ^ t[6][low >> 8 & 0xFF] ^ t[5][low >> 16 & 0xFF] ^ t[4][low >> 24] ^
            t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    }
    for (; size > 0; --size, ++p) c = t[0][(c ^ *p) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string FormatStrategyBytes(const StrategyTable& table) {
    std::string payload;
    payload.reserve(4 * table.Values().size());
    for (float v : table.Values()) PutWord(payload, std::bit_cast<std::uint32_t>(v));

    std::string out(kMagic, sizeof kMagic);
    PutWord(out, kVersion);
    PutWord(out, static_cast<std::uint32_t>(table.Values().size()));
    PutWord(out, static_cast<std::uint32_t>(table.Rule()));
    PutWord(out, Crc32(payload.data(), payload.size(), Crc32(out.data(), kCrcAt)));
    return out + payload;
}

namespace {

struct Header {
    std::uint32_t rule = 0, crc = 0;
    std::uint32_t headCrc = 0;  // of the bytes before the checksum, to go on over the values
};

// Empty when the header and the file size agree with a table this program can read.
std::string CheckHeader(std::string_view bytes, std::size_t fileSize, Header& header) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return Translate("StrategyTable", "not a strategy table");
    if (GetWord(bytes, 8) != kVersion)
        //: %1 is the file's version, %2 the one the program reads
        return FillIn(Translate("StrategyTable", "strategy table version %1 is not %2"),
                      {std::to_string(GetWord(bytes, 8)), std::to_string(kVersion)});
    const std::uint32_t count = GetWord(bytes, 12);
    if (count != StrategyTable::kCount)
        //: %1 is a count of values
        return FillIn(Translate("StrategyTable", "strategy table holds %1 values, not 262144"), {std::to_string(count)});
    header.rule = GetWord(bytes, 16);
    //: %1 is a number
    if (header.rule > 2) return FillIn(Translate("StrategyTable", "strategy table has an unknown rule %1"), {std::to_string(header.rule)});
    const std::size_t expected = kHeaderSize + 4 * std::size_t{count};
    if (fileSize != expected)
        //: %1 and %2 are sizes in bytes
        return FillIn(Translate("StrategyTable", "strategy table is %1 bytes long, not %2"),
                      {std::to_string(fileSize), std::to_string(expected)});
    header.crc = GetWord(bytes, kCrcAt);
    header.headCrc = Crc32(bytes.data(), kCrcAt);
    return {};
}

// The values hold the payload's bytes as they lie in the file.
StrategyReadResult FromPayload(StrategyValues values, const Header& header) {
    if (Crc32(values.data(), 4 * values.size(), header.headCrc) != header.crc)
        return Fail(Translate("StrategyTable", "strategy table checksum does not match"));
    for (std::size_t i = 0; i < values.size(); ++i) {
        if constexpr (std::endian::native == std::endian::big)
            values[i] = std::bit_cast<float>(__builtin_bswap32(std::bit_cast<std::uint32_t>(values[i])));
        if (!std::isfinite(values[i]))
            //: %1 is a value's place in the table
            return Fail(FillIn(Translate("StrategyTable", "strategy table value %1 is not a number"), {std::to_string(i)}));
    }
    if (values.back() != 0) return Fail(Translate("StrategyTable", "strategy table gives a finished game a value"));
    return {StrategyTable(std::move(values), static_cast<solver::FiveKindRule>(header.rule)), {}};
}

std::string CannotRead(const std::string& path) {
    //: %1 is a file's path
    return FillIn(Translate("StrategyTable", "cannot read %1"), {path});
}

std::string InFile(const std::string& path, const std::string& error) {
    //: %1 is a file's path, %2 what is wrong with it
    return FillIn(Translate("StrategyTable", "%1: %2"), {path, error});
}

}  // namespace

StrategyReadResult ParseStrategyBytes(std::string_view bytes) {
    Header header;
    if (std::string error = CheckHeader(bytes, bytes.size(), header); !error.empty())
        return Fail(std::move(error));
    StrategyValues values(StrategyTable::kCount);
    std::memcpy(values.data(), bytes.data() + kHeaderSize, 4 * values.size());
    return FromPayload(std::move(values), header);
}

StrategyReadResult ReadStrategyTable(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    //: %1 is a file's path
    if (!in) return Fail(FillIn(Translate("StrategyTable", "cannot open %1"), {path}));
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    char head[kHeaderSize] = {};
    if (size < 0 || !in.read(head, std::min<std::streamoff>(size, kHeaderSize)))
        return Fail(CannotRead(path));
    Header header;
    const std::string_view headView(head, static_cast<std::size_t>(std::min<std::streamoff>(size, kHeaderSize)));
    if (std::string error = CheckHeader(headView, static_cast<std::size_t>(size), header); !error.empty())
        return Fail(InFile(path, error));
    // Straight into the values: one buffer for a table read at every start.
    StrategyValues values(StrategyTable::kCount);
    if (!in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(4 * values.size())))
        return Fail(CannotRead(path));
    StrategyReadResult result = FromPayload(std::move(values), header);
    if (!result.table) result.error = InFile(path, result.error);
    return result;
}

std::string WriteStrategyTable(const std::string& path, const StrategyTable& table) {
    if (!table.Loaded()) return "no table to write";
    const std::string bytes = FormatStrategyBytes(table);
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot create " + temp;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::remove(temp.c_str());
            return "cannot write " + temp;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return "cannot rename " + temp + " to " + path;
    }
    return {};
}

}  // namespace teeroll
