// What the editor makes of a level file: the grid it holds and, for a file the grid
// cannot hold exactly, why, and what converting it would drop.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/grid.h"

namespace wendle {

struct LevelFileCheck {
    // The first 120 items as the game reads them ("" where the file has fewer).
    std::array<std::string, GridCellCount> items;
    // The grid a conversion gives: every item that is no tile code becomes empty.
    GridCells cells{};
    // Why the file cannot be edited as it is, one short sentence each; none: editable.
    std::vector<std::string> problems;
    // What a conversion does about each, one short phrase ("drops items 121-130").
    std::vector<std::string> conversionDrops;

    bool editable() const { return problems.empty(); }
};

LevelFileCheck checkLevelFile(std::string_view bytes);

}  // namespace wendle
