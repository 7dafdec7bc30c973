// Parts of a message in one line: "lines end in a line feed alone; drops items 121-130".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace wendle {

inline std::string joinedText(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : std::string(between)) + part;
    return text;
}

}  // namespace wendle
