// Numbers as people read them: levels 1 to 22 as the screen counts them, cells as
// column,row from 1,1. The state file and the game's code keep theirs (level 0-21,
// cells from 0); every message of the editor names levels and cells through these.
#pragma once

#include <string>
#include <vector>

#include "editor/grid.h"

namespace wendle {

// "level 5" for the level the game numbers 4.
std::string shownLevel(int level);
// "level 5" or "levels 2, 9, 16".
std::string shownLevels(const std::vector<int>& levels);
// "cell 4,7" for column 3, row 6.
std::string shownCell(CellPlace place);

}  // namespace wendle
