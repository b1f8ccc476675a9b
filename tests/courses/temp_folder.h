// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder per test under the system's temporary folder, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace teeroll::testing {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, so after the call pattern
        // holds the name of the folder it created.
        std::string pattern = (std::filesystem::temp_directory_path() / "teeroll-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        // Every filesystem call below takes this error code, so a failed step is skipped rather
        // than reported.
        std::error_code ignored;
        // Tests may have taken write access away; removal needs it back.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
            if (entry.is_directory(ignored)) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
            }
        }
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is disabled so that no two objects remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Only builds the path; nothing is created until Write or a test opens it.
    std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

    void Write(std::string_view name, std::string_view bytes) const {
        // The stream is a temporary, so the bytes are flushed and the file closed when the
        // statement ends.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

}  // namespace teeroll::testing
