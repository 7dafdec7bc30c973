// What the editor alone draws over the playfield: the level's own setup (the start and
// facing, the lasers' blocks, the snails' paths), a box's corners and the last death.
#pragma once

#include <optional>

#include "editor/grid.h"

namespace wendle {

class Display;
struct RunState;

void paintOverlay(Display& display, const RunState& start);
// `mark`: a box's first corner, drawn to the cursor; `death`: where the last test-play died.
void paintMarks(Display& display, const std::optional<CellPlace>& mark, CellPlace cursor,
                const std::optional<CellPlace>& death);

}  // namespace wendle
