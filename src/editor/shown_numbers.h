// Levels, cells and tiles in the editor's words, as people read them: "level 5" for the
// game's level 4 (levels/level_numbers.h counts), "cell 4,7" for column 3, row 6, "lava"
// for code 2. The state file keeps the game's numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/grid.h"

namespace wendle {

// "level 5" for the game's level 4.
std::string levelName(int level);
// "level 5" or "levels 2, 9, 16".
std::string levelNames(const std::vector<int>& levels);
// "cell 4,7" for column 3, row 6: column,row from 1,1.
std::string cellName(CellPlace place);
// "lava" for code '2', "empty" for the empty cell: the palette's and the messages' name.
std::string_view tileName(char code);

}  // namespace wendle
