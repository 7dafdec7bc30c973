// A level file's cells as a share code carries them, and the level file of shared cells.
#pragma once

#include <string>
#include <string_view>

#include "share/share_code.h"

namespace wendle {

// The 120 cells before the end code, each a tile code or, for any other item (which
// the game leaves unpainted), '0'. Throws std::runtime_error when the file does not
// hold exactly 120 items before its end code: what the game would paint of it is then
// no grid a code can carry.
SharedCells sharedCellsOfLevelFile(std::string_view bytes);

// The level file the game reads for `cells`: one code a line, CR LF, then the end code.
std::string levelFileOfSharedCells(const SharedCells& cells);

}  // namespace wendle
