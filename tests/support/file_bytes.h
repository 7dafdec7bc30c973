// A whole file's bytes, for the tests that look at what a program read or wrote.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace wendle::testing {

// Empty when the file cannot be read: the comparison that follows then shows what was missed.
inline std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace wendle::testing
