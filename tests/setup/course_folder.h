// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh working folder holding course files written in the course-file format.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace teeroll::testing {

class CourseFolder {
public:
    CourseFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("teeroll-setup-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~CourseFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    // A course of the given pars; yards 300 + hole.
    static void Write(const std::string& file, const std::string& name, const std::vector<int>& pars) {
        std::ofstream out(file, std::ios::binary);
        out << '"' << name << "\"\r\n";
        for (std::size_t h = 0; h < pars.size(); ++h) out << pars[h] << ',' << 301 + h << "\r\n";
    }
    static void WriteRaw(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_, previous_;
};

// Par 36 out and 36 back; and 35 out, 37 back.
inline const std::vector<int> kPar72 = {4, 5, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4};
inline const std::vector<int> kPar35And37 = {4, 4, 3, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 5, 3, 4, 5, 4};

}  // namespace teeroll::testing
