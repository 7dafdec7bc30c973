// Level files in and out of shared cells, read by the game's own item reader.
#include "share/shared_level_file.h"

#include <stdexcept>

#include "levels/level_file_reader.h"
#include "levels/level_text.h"
#include "levels/tile_marks.h"

namespace wendle {

namespace {

// Converts level file bytes to a cell grid and back, reading with the game's item reader so that
// both split a file into the same items. An item with no tile kind becomes '0'.
constexpr char EmptyCellCode = '0';

}  // namespace

SharedCells sharedCellsOfLevelFile(std::string_view bytes) {
    ByteViewBuffer buffer(bytes);
    LevelFileReader reader(buffer);
    SharedCells cells{};
    std::string item;
    for (char& cell : cells) {
        if (!reader.readItem(item) || item == EndCode)
            throw std::runtime_error("the level file has fewer than 120 cells before its end code");
        const TileKind* kind = tileKindOf(item);
        cell = kind != nullptr ? kind->code : EmptyCellCode;
    }
    // The 121st item must be the end code, so a file that stops after 120 cells throws too.
    if (!reader.readItem(item) || item != EndCode)
        throw std::runtime_error("the level file has more than 120 cells before its end code");
    return cells;
}

std::string levelFileOfSharedCells(const SharedCells& cells) { return levelFileText(cells); }

}  // namespace wendle
