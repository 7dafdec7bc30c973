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

}  // namespace wendle::testing
