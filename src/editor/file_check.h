// What the editor makes of a level file: the grid it holds and, for a file the grid
// cannot hold exactly, why, and exactly what converting it changes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/grid.h"

namespace wendle {

struct LevelFileCheck {
    // The first 120 items as the game reads the file as it is ("" where it has fewer).
    std::array<std::string, GridCellCount> items;
    // The grid a conversion gives: the text decoded to 8 bits and its line ends made
    // CR LF first, then every item that is no tile code empty.
    GridCells cells{};
    // Why the file cannot be edited as it is, one short sentence each; none: editable.
    std::vector<std::string> problems;
    // What a conversion changes about each, one short phrase ("drops items 121-130").
    std::vector<std::string> conversionDrops;

    bool editable() const { return problems.empty(); }
};

LevelFileCheck checkLevelFile(std::string_view bytes);

// Bytes as a message can quote them: anything but printable ASCII becomes '?'.
std::string printableText(std::string_view bytes);

}  // namespace wendle
