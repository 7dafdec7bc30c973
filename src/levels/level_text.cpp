// The one writer of level files.
#include "levels/level_text.h"

#include "levels/tile_marks.h"

namespace wendle {

namespace {

constexpr std::string_view LineEnd = "\r\n";

}  // namespace

std::string levelFileText(std::span<const char> cells) {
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
