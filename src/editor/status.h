// What the editor shows beside the screen, kept where the application can write it into
// the state file after the program has ended.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "editor/grid.h"

namespace wendle {

struct EditorStatus {
    bool active = false;  // --edit: the state file gains its editor object
    int level = 0;
    std::string file;  // the level file, as found in (or to be written to) the data folder
    // The 120 cells row by row: the codes being edited, or for a file that cannot be
    // edited as it is, its first 120 items as the game reads them.
    std::array<std::string, GridCellCount> cells;
    CellPlace cursor;
    bool saved = false;
    bool proven = false;
    bool editable = true;
    std::string message;                 // the last message of the status line
    std::optional<std::string> outcome;  // of the last test-play: an outcome, or "Escape"
    std::optional<int> frame;            // the frame it ended in, counting from 1
    std::optional<std::string> link;     // the share link `l` gave last
};

}  // namespace wendle
