// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole-file reads and writes with the system's reason on failure.

#include <cstddef>
#include <string>
#include <string_view>

namespace teeroll {

// 0 and the file's bytes in `out`, or the errno of the failed open or read. A file of
// more than `limit` bytes is refused with EFBIG before it is read into memory.
int ReadFileBytes(const std::string& path, std::string& out, std::size_t limit);

// The translated `failure` ("Cannot open the course file \"%1\"", %1 the path), a colon
// and the system's reason.
std::string FileErrorText(std::string_view failure, const std::string& path, int error);

// The same for a failed replacement of `path`, which also needs its folder: when the folder
// is what cannot be written (missing, read-only), the text names the folder instead.
std::string WriteErrorText(std::string_view failure, const std::string& path, int error);

}  // namespace teeroll
