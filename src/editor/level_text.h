// The level file as the editor writes it: one code per line, CR LF line ends, 120 cells
// row by row, then the end code.
#pragma once

#include <string>

#include "editor/grid.h"

namespace wendle {

std::string levelFileText(const GridCells& cells);

}  // namespace wendle
