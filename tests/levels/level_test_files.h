// Level files for tests: level texts built from codes, for a throw-away data folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/temp_data_folder.h"

namespace wendle::testing {

// One code per line with carriage-return line-feed ends, as level files usually are.
inline std::string levelText(const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes) text += code + "\r\n";
    return text;
}

// `count` copies of one code.
inline std::vector<std::string> repeated(const std::string& code, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), code);
}

inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace wendle::testing
