// The key page: one line a key, in the words of the key hints beside the grid.
#include "editor/help_page.h"

#include <array>

#include "editor/screen_measures.h"
#include "platform/display.h"
#include "platform/palette_colours.h"

namespace wendle {

namespace {

constexpr std::array<std::string_view, 25> HelpLines{
    "Level editor keys",
    "arrows  move the cell cursor",
    "1-5 0   grass lava road border water,",
    "        empty: the cell and the tools",
    "f       fill the cursor's area",
    "b       box: mark a corner, b fills it",
    "x       clear every cell (asks first)",
    "o       copy another level's cells in",
    "u  r    undo  redo (a stroke at a time)",
    "t       test-play (Esc comes back);",
    "        after a death: from a safe spot",
    "T       test-play from the start",
    "g       test-play from the cursor",
    "        a completed t or T is the proof",
    "v       start, lasers, snails on or off",
    "s       save (.bak: the file as opened)",
    "c       convert a file the grid cannot",
    "        hold exactly (u takes it back)",
    "h  F1   this page",
    "Esc     leave (asks to save changes)",
    "l       the level's share link, copied",
    "Mouse: click the palette to choose a",
    "tile, left button paints it (a drag is",
    "one stroke), right button empties.",
    "Any key goes back.",
};

// Every line fits the text screen. (A loop: the browser build's library has no constexpr
// ranges algorithms.)
constexpr bool helpLinesFit() {
    for (std::string_view line : HelpLines) {
        if (line.size() > ScreenColumns) return false;
    }
    return true;
}
static_assert(helpLinesFit());

}  // namespace

void paintEditorHelp(Display& display) {
    display.clearScreen();
    display.setTextColour(palette::White);
    int row = 1;
    for (const std::string_view line : HelpLines) printAt(display, row++, 1, line);
}

}  // namespace wendle
