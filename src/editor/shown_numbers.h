// Levels and cells in the editor's messages, as people read them: "level 5" for the
// game's level 4 (levels/level_numbers.h counts), "cell 4,7" for column 3, row 6. The
// state file keeps the game's numbers.
#pragma once

#include <string>
#include <vector>

#include "editor/grid.h"

namespace wendle {

// "level 5" for the game's level 4.
std::string levelName(int level);
// "level 5" or "levels 2, 9, 16".
std::string levelNames(const std::vector<int>& levels);
// "cell 4,7" for column 3, row 6: column,row from 1,1.
std::string cellName(CellPlace place);

}  // namespace wendle
