// The editor's painter. The playfield is painted by the game's own steps (tile renderer,
// frame, pellet, strip, tip), so it shows what a level start shows.
#include "editor/screen.h"

#include <stdexcept>

#include "levels/level_file_reader.h"
#include "levels/level_setup.h"
#include "levels/playfield_grid.h"
#include "levels/run_state.h"
#include "levels/tile_marks.h"
#include "levels/tile_renderer.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "play/pellet.h"
#include "play/playfield_frame.h"
#include "play/status_lines.h"

namespace wendle {

namespace {

// Paints the editor's screen and help page and turns pointer positions back into palette codes and
// grid cells. EditorBackdrop::draw sets the screen mode, lets the game set up the level and keeps
// the resulting pixels. Each paintEditorScreen first puts back all of that picture or just the
// parts that change, then paints the level, palette, hints, status rows and cursor over it. The
// palette painter and paletteCodeAt share one table and swatchTop, so what is clicked matches what
// is drawn.
constexpr int TileExtent = 10;

// The level as its first attempt shows it.
constexpr float ShownCharacter = 1;
constexpr float ShownAttempts = 1;
constexpr float PelletX = 210;
constexpr float PelletY = 140;

constexpr int Black = 0;
constexpr int DarkGrey = 8;
constexpr int LightGrey = 7;
constexpr int Yellow = 14;
constexpr int White = 15;

constexpr int TextRowHeight = 8;
constexpr int FirstStatusRow = 22;
constexpr int MessageRow = 24;  // rows from here on hold the message, in its own colour
constexpr int ScreenColumns = 40;

// All four edges are inside the area, as the full restore shows by passing width - 1 as its right
// edge.
struct PixelArea {
    int left, top, right, bottom;
};
// The grid's columns down to the foot of the screen: an overlong file paints rows below.
constexpr PixelArea GridPixels{100, 50, 220, 199};

// One text row places the label, the swatch and the area that takes clicks.
struct PaletteEntry {
    char code;
    std::string_view label;
    int row;
};

// Entries stand two text rows, 16 pixels, apart because an outlined swatch takes 15: the choice
// around row 6 covers y 36 to 50 and the one around row 8 starts at 52.
constexpr std::array<PaletteEntry, 6> PaletteEntries{{
    {.code = '1', .label = "1 grass", .row = 6},
    {.code = '2', .label = "2 lava", .row = 8},
    {.code = '3', .label = "3 road", .row = 10},
    {.code = '4', .label = "4 border", .row = 12},
    {.code = '5', .label = "5 water", .row = 14},
    {.code = EmptyCell, .label = "0 empty", .row = 16},
}};
constexpr int PaletteTitleRow = 4;
// Column 3 starts at x 16, just past the choice's outline, whose right edge is 3 + 10 + 2 = 15.
constexpr int PaletteLabelColumn = 3;
constexpr int SwatchLeft = 3;
constexpr int PaletteRight = 84;  // the free space ends where the frame begins
constexpr int ChoiceMargin = 2;
constexpr PixelArea PalettePixels{0, 24, PaletteRight, 140};  // its swatches and the choice's outline

struct KeyHint {
    int row;
    std::string_view text;
};
constexpr int KeyHintColumn = 31;
// Rows 4 to 11 only: from row 12 down the strip of level 20 stands on the right.
constexpr std::array<KeyHint, 8> KeyHints{{
    {4, "Keys:"},
    {5, "1-5 tile"},
    {6, "0 empty"},
    {7, "u undo"},
    {8, "r redo"},
    {9, "t test"},
    {10, "s save"},
    {11, "h help"},
}};

// Printed from row 1 down, one line a row, so a line has to fit in the 40 columns.
constexpr std::array<std::string_view, 20> HelpLines{
    "Level editor keys",
    "",
    "arrows  move the cell cursor",
    "1 - 5   grass lava road border water",
    "0       empty cell (the backdrop shows)",
    "u  r    undo  redo",
    "t       test-play (Esc comes back)",
    "        a completed test is the proof",
    "s       save (the old file stays .bak)",
    "c       convert a file the grid cannot",
    "        hold exactly",
    "h  F1   this page",
    "Esc     leave (asks to save changes)",
    "l       the level's share link, copied",
    "Mouse: click the palette to choose a",
    "tile, left button paints it, right",
    "button empties a cell.",
    "",
    "",
    "Any key goes back.",
};

// Text rows count from 1 and are 8 pixels high. Row 6 covers y 40 to 47, and its swatch starts at
// 5 * 8 - 2 = 38 and ends at 48, so the label sits about midway.
int swatchTop(int row) { return (row - 1) * TextRowHeight - 2; }

void printAt(Display& display, int row, int column, std::string_view text) {
    display.locate(row, column);
    display.printText(text, false);
}

// A tile of the palette, in the tile's own colours and marks.
void paintSwatch(Display& display, char code, int left, int top) {
    const auto x = static_cast<float>(left);
    const auto y = static_cast<float>(top);
    const TileKind* kind = tileKindOf(std::string(1, code));
    // EmptyCell has no tile kind, so it is shown as a black box with a grey edge.
    if (kind == nullptr) {
        display.fillBox(x, y, x + TileExtent, y + TileExtent, Black);
        display.drawBox(x, y, x + TileExtent, y + TileExtent, DarkGrey);
        return;
    }
    display.fillBox(x, y, x + TileExtent, y + TileExtent, kind->baseColour);
    for (const MarkOffset& mark : *kind->marks) {
        display.plot(x + static_cast<float>(mark.dx), y + static_cast<float>(mark.dy), kind->markColour);
        // The macros carry no coordinates, so the plot before them has to set the point they run
        // from. Other shapes stay a single dot.
        if (kind->shape == MarkShape::UpRun) display.drawMacro("u2");
        if (kind->shape == MarkShape::RightRun) display.drawMacro("r2");
    }
}

void paintPalette(Display& display, char chosen) {
    display.setTextColour(White);
    printAt(display, PaletteTitleRow, 1, "Tiles:");
    for (const PaletteEntry& entry : PaletteEntries) {
        const int top = swatchTop(entry.row);
        paintSwatch(display, entry.code, SwatchLeft, top);
        display.setTextColour(entry.code == chosen ? White : LightGrey);
        printAt(display, entry.row, PaletteLabelColumn, entry.label);
        if (entry.code == chosen) {
            display.drawBox(SwatchLeft - ChoiceMargin, static_cast<float>(top - ChoiceMargin),
                            SwatchLeft + TileExtent + ChoiceMargin, static_cast<float>(top + TileExtent + ChoiceMargin),
                            White);
        }
    }
}

void paintKeyHints(Display& display) {
    display.setTextColour(LightGrey);
    for (const KeyHint& hint : KeyHints) printAt(display, hint.row, KeyHintColumn, hint.text);
}

void paintStatusRows(Display& display, const std::array<std::string, StatusRowCount>& rows) {
    for (int i = 0; i < StatusRowCount; ++i) {
        const int row = FirstStatusRow + i;
        display.setTextColour(row >= MessageRow ? Yellow : LightGrey);
        std::string text = rows[static_cast<std::size_t>(i)].substr(0, ScreenColumns);
        // Padded to the full width so that a short text also overwrites the end of a longer one:
        // restoreChanging puts back only part of these rows.
        text.resize(ScreenColumns, ' ');
        printAt(display, row, 1, text);
    }
}

void paintCursor(Display& display, CellPlace cursor) {
    const auto x = static_cast<float>(GridLeft + cursor.column * CellSize);
    const auto y = static_cast<float>(GridTop + cursor.row * CellSize);
    // A white outline with a black one inside it stays visible on both light and dark tiles.
    display.drawBox(x, y, x + TileExtent, y + TileExtent, White);
    display.drawBox(x + 1, y + 1, x + TileExtent - 1, y + TileExtent - 1, Black);
}

// The renderer stops with a fatal error at a file without an end code; the editor
// shows what was painted up to there, as the game's screen would.
void paintLevelTiles(Display& display, const EditorView& view, RunState& run) {
    ByteViewBuffer buffer(view.levelText);
    LevelFileReader reader(buffer);
    try {
        paintTiles(display, reader, run, view.fileName);
    } catch (const FatalError&) {
        // The tiles before the missing end code are on the screen.
    }
}

}  // namespace

// Paints on the platform's own screen, so whatever was shown there is gone, and the next paint has
// to cover the whole screen.
EditorBackdrop EditorBackdrop::draw(Platform& platform, int level) {
    Display& display = platform.screen();
    display.setScreenMode(ScreenMode::Mode320x200x256);
    display.clearScreen();
    RunState run;
    run.level = static_cast<float>(level);
    resetForLevel(run);
    setUpLevel(platform, run);
    EditorBackdrop backdrop;
    backdrop.width_ = display.width();
    backdrop.pixels_ = display.pixels();
    return backdrop;
}

void EditorBackdrop::restore(Display& display) const {
    // A backdrop that was never drawn has width 0. Returning here leaves the screen alone and
    // avoids dividing by zero below.
    if (width_ == 0) return;
    restore(display, 0, 0, width_ - 1, static_cast<int>(pixels_.size()) / width_ - 1);
}

// Empty cells paint nothing and the choice's outline moves, so without this an erased tile or the
// old outline would stay on the screen.
void EditorBackdrop::restoreChanging(Display& display) const {
    if (width_ == 0) return;
    // The last row follows from the pixel count: 320 by 200 gives 64000 / 320 - 1 = 199.
    const int bottom = static_cast<int>(pixels_.size()) / width_ - 1;
    restore(display, GridPixels.left, GridPixels.top, GridPixels.right, bottom);
    restore(display, PalettePixels.left, PalettePixels.top, PalettePixels.right, PalettePixels.bottom);
}

void EditorBackdrop::restore(Display& display, int left, int top, int right, int bottom) const {
    display.plotRectangle(pixels_, width_, left, top, right, bottom);
}

// Later steps paint over earlier ones, so the backdrop comes first and the cursor last. Pass
// wholeScreen after anything else has used the screen, such as the help page, since the partial
// restore leaves the rest as it is.
void paintEditorScreen(Display& display, const EditorBackdrop& backdrop, const EditorView& view, bool wholeScreen) {
    if (wholeScreen) {
        backdrop.restore(display);
    } else {
        backdrop.restoreChanging(display);
    }
    RunState run;
    run.level = static_cast<float>(view.level);
    run.character = ShownCharacter;
    run.attempts = ShownAttempts;
    resetForLevel(run);
    // Set after resetForLevel, so these values hold whatever the reset puts there.
    run.pelletX = PelletX;
    run.pelletY = PelletY;
    paintLevelTiles(display, view, run);
    drawPlayfieldFrame(display);
    drawPellet(display, run);
    drawLevelStrip(display, run);
    printStatusLines(display, run);
    paintPalette(display, view.chosen);
    paintKeyHints(display);
    paintStatusRows(display, view.statusRows);
    paintCursor(display, view.cursor);
}

void paintEditorHelp(Display& display) {
    display.clearScreen();
    display.setTextColour(White);
    int row = 1;
    for (const std::string_view line : HelpLines) printAt(display, row++, 1, line);
}

// The label counts as well as the swatch, since x may be anywhere from 0 to 84. For '1' the rows
// are y 36 to 50, outline included; y 51 lies between two entries and gives nothing.
std::optional<char> paletteCodeAt(int x, int y) {
    if (x < 0 || x > PaletteRight) return std::nullopt;
    for (const PaletteEntry& entry : PaletteEntries) {
        const int top = swatchTop(entry.row) - ChoiceMargin;
        if (y >= top && y <= top + TileExtent + 2 * ChoiceMargin) return entry.code;
    }
    return std::nullopt;
}

std::optional<CellPlace> gridCellAt(int x, int y) {
    const int dx = x - GridLeft;
    const int dy = y - GridTop;
    // Tested before dividing, because integer division rounds towards zero: a point one pixel left
    // of the grid would otherwise land in column 0.
    if (dx < 0 || dy < 0) return std::nullopt;
    const CellPlace place{dx / CellSize, dy / CellSize};
    if (place.column >= GridColumns || place.row >= GridRows) return std::nullopt;
    return place;
}

}  // namespace wendle
