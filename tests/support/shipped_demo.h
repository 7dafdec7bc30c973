// The demos shipped in the data folder, as text.
#pragma once

#include <string>

#include "support/file_bytes.h"

namespace wendle::testing {

inline std::string shippedDemoPath(const std::string& name) {
    return std::string(WENDLE_SOURCE_DATA) + "/demos/" + name;
}

inline std::string shippedDemo(const std::string& name) { return fileBytes(shippedDemoPath(name)); }

}  // namespace wendle::testing
