// The editor's grid as its --state file reports it.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace wendle::testing {

// The cells' codes, row by row, as one string.
inline std::string editorCellCodes(const nlohmann::json& editor) {
    std::string codes;
    for (const auto& cell : editor["cells"]) codes += cell.get<std::string>();
    return codes;
}

// The level file the editor writes for those codes: one code per CR LF line, then the
// level's end.
inline std::string editorLevelText(const std::string& codes) {
    std::string text;
    for (const char code : codes) text += std::string(1, code) + "\r\n";
    return text + "6\r\n";
}

}  // namespace wendle::testing
