// The writer of the editor's one form of a level file; the shipped files are in it too.
#include "editor/level_text.h"

#include "levels/tile_marks.h"

namespace wendle {

namespace {

constexpr std::string_view LineEnd = "\r\n";

}  // namespace

std::string levelFileText(const GridCells& cells) {
    std::string text;
    text.reserve((cells.size() + 1) * (1 + LineEnd.size()));
    for (const char cell : cells) {
        text += cell;
        text += LineEnd;
    }
    text += EndCode;
    text += LineEnd;
    return text;
}

}  // namespace wendle
