// What every page of the editor's screen measures by: a tile's box, the 40-column text
// screen, and text placed at a row and column of it.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace wendle {

// A tile's box reaches this far right and down from its corner.
inline constexpr int TileExtent = 10;
// The text screen is 40 columns wide: a longer line would be cut.
inline constexpr int ScreenColumns = 40;

inline void printAt(Display& display, int row, int column, std::string_view text) {
    display.locate(row, column);
    display.printText(text, false);
}

}  // namespace wendle
