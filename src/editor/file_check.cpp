// Reads a level file with the game's own item reader and compares it with the one form
// the editor writes: a file is edited as it is only when saving it unchanged would give
// back the same bytes, so nothing on disk is lost without the player's word.
#include "editor/file_check.h"

#include <optional>

#include "editor/level_text.h"
#include "levels/level_file_reader.h"
#include "levels/tile_marks.h"

namespace wendle {

namespace {

struct ReadItems {
    std::vector<std::string> beforeEnd;  // up to the end code, or to the end of the file
    bool endCode = false;
};

// Items past the grid are counted but not kept: a file may hold any number of them.
ReadItems readItems(std::string_view bytes, std::size_t& count) {
    ByteViewBuffer buffer(bytes);
    LevelFileReader reader(buffer);
    ReadItems read;
    count = 0;
    for (std::optional<std::string> item = reader.nextItem(); item; item = reader.nextItem()) {
        if (*item == EndCode) {
            read.endCode = true;
            break;
        }
        if (count < GridCellCount) read.beforeEnd.push_back(std::move(*item));
        ++count;
    }
    return read;
}

// An odd item is quoted in a message this far: it may be 255 characters long.
constexpr std::size_t ShownItemLength = 6;

bool isEmptyItem(const std::string& item) { return item.empty() || item == std::string(1, EmptyCell); }

void addProblem(LevelFileCheck& check, std::string why, std::string drops) {
    check.problems.push_back(std::move(why));
    check.conversionDrops.push_back(std::move(drops));
}

void checkItemCount(LevelFileCheck& check, std::size_t count) {
    const std::string items = std::to_string(count);
    if (count > GridCellCount) {
        addProblem(check, items + " items, grid holds 120", "drops items 121-" + items);
    } else if (count < GridCellCount) {
        addProblem(check, "only " + items + " items", "adds " + std::to_string(GridCellCount - count) + " empty cells");
    }
}

void checkItemCodes(LevelFileCheck& check, const std::vector<std::string>& items) {
    int odd = 0;
    std::string first;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (tileKindOf(item) != nullptr) {
            check.cells[i] = item[0];
        } else {
            if (!isEmptyItem(item) && odd++ == 0) first = item;
            check.cells[i] = EmptyCell;
        }
    }
    if (odd > 0) {
        addProblem(check, std::to_string(odd) + " items not codes (\"" + first.substr(0, ShownItemLength) + "\")",
                   "drops their text: empty cells");
    }
}

}  // namespace

LevelFileCheck checkLevelFile(std::string_view bytes) {
    LevelFileCheck check;
    check.cells.fill(EmptyCell);
    std::size_t count = 0;
    const ReadItems read = readItems(bytes, count);
    for (std::size_t i = 0; i < read.beforeEnd.size(); ++i) check.items[i] = read.beforeEnd[i];
    if (!read.endCode) {
        addProblem(check, "no end code 6", "adds the end code");
    }
    checkItemCount(check, count);
    checkItemCodes(check, read.beforeEnd);
    if (bytes.find_first_of(",\"") != std::string_view::npos) {
        addProblem(check, "commas or quotes", "drops them, one code per line");
    }
    if (check.problems.empty() && levelFileText(check.cells) != bytes) {
        addProblem(check, "extra text or odd line ends", "drops them");
    }
    return check;
}

}  // namespace wendle
