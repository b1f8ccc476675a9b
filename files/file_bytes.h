#pragma once
// Whole-file reads and writes with the system's reason on failure.

#include <string>
#include <string_view>

namespace teeroll {

// 0 and the file's bytes in `out`, or the errno of the failed open or read.
int ReadFileBytes(const std::string& path, std::string& out);

// Creates or empties the file and writes `bytes`; 0 or the errno of the failed step.
int WriteFileBytes(const std::string& path, std::string_view bytes);

// "Cannot <action> "<path>": <system reason>".
std::string FileErrorText(std::string_view action, const std::string& path, int error);

}  // namespace teeroll
