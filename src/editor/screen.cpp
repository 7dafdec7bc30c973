// The editor's painter. The playfield is painted by the game's own steps (tile renderer,
// frame, pellet, strip, tip), so it shows what a level start shows.
#include "editor/screen.h"

#include <algorithm>
#include <stdexcept>

#include "editor/shown_numbers.h"
#include "levels/level_file_reader.h"
#include "levels/level_setup.h"
#include "levels/playfield_grid.h"
#include "levels/run_state.h"
#include "levels/tile_marks.h"
#include "levels/tile_renderer.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "play/lasers.h"
#include "play/pellet.h"
#include "play/playfield_frame.h"
#include "play/snails.h"
#include "play/status_lines.h"

namespace wendle {

namespace {

constexpr int TileExtent = 10;

// The level as its first attempt shows it.
constexpr float ShownCharacter = 1;
constexpr float ShownAttempts = 1;

constexpr int Black = 0;
constexpr int DarkGrey = 8;
constexpr int LightGrey = 7;
constexpr int LightGreen = 10;
constexpr int LightCyan = 11;
constexpr int LightRed = 12;
constexpr int LightMagenta = 13;
constexpr int Yellow = 14;
constexpr int White = 15;

// The overlay's colours, chosen to stand out on every tile.
constexpr int StartColour = White;
constexpr int LaserColour = LightCyan;
constexpr int ChaserPathColour = LightMagenta;
constexpr int RacerPathColour = LightGreen;
constexpr int MarkColour = Yellow;
constexpr int DeathColour = LightRed;  // the outline; the cross is white, to show on lava too
constexpr int DeathCrossColour = White;

constexpr float FigureCentre = 5;
constexpr int ArrowLength = 4;
constexpr int ArrowHead = 2;
constexpr int SnailPathFrames = 20000;
constexpr int SnailPathDotEvery = 40;  // frames between dots: 4 pixels at a tenth a frame
constexpr float SnailExtent = 10;

constexpr int TextRowHeight = 8;
constexpr int FirstStatusRow = 22;
constexpr int ScreenColumns = 40;

struct PixelArea {
    int left, top, right, bottom;
};
// The grid's columns down to the foot of the screen: an overlong file paints rows below.
constexpr PixelArea GridPixels{100, 50, 220, 199};

// Each entry is labelled with the key that chooses it and the tile's name.
struct PaletteEntry {
    char code;
    int row;
};

constexpr std::array<PaletteEntry, 6> PaletteEntries{{
    {.code = '1', .row = 6},
    {.code = '2', .row = 8},
    {.code = '3', .row = 10},
    {.code = '4', .row = 12},
    {.code = '5', .row = 14},
    {.code = EmptyCell, .row = 16},
}};
constexpr int PaletteTitleRow = 4;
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
    {6, "f fill"},
    {7, "b box"},
    {8, "u r undo"},
    {9, "t test"},
    {10, "s save"},
    {11, "h help"},
}};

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

// The text screen is 40 columns wide: a longer line would be cut. (A loop: the browser
// build's library has no constexpr ranges algorithms.)
constexpr bool helpLinesFit() {
    for (std::string_view line : HelpLines) {
        if (line.size() > ScreenColumns) return false;
    }
    return true;
}
static_assert(helpLinesFit());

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
    if (kind == nullptr) {
        display.fillBox(x, y, x + TileExtent, y + TileExtent, Black);
        display.drawBox(x, y, x + TileExtent, y + TileExtent, DarkGrey);
        return;
    }
    display.fillBox(x, y, x + TileExtent, y + TileExtent, kind->baseColour);
    for (const MarkOffset& mark : *kind->marks) {
        display.plot(x + static_cast<float>(mark.dx), y + static_cast<float>(mark.dy), kind->markColour);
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
        printAt(display, entry.row, PaletteLabelColumn,
                std::string(1, entry.code) + " " + std::string(tileName(entry.code)));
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

void paintStatusRows(Display& display, const std::array<std::string, StatusRowCount>& rows, int messageRows) {
    for (int i = 0; i < StatusRowCount; ++i) {
        const int row = FirstStatusRow + i;
        display.setTextColour(i >= StatusRowCount - messageRows ? Yellow : LightGrey);
        std::string text = rows[static_cast<std::size_t>(i)].substr(0, ScreenColumns);
        text.resize(ScreenColumns, ' ');
        printAt(display, row, 1, text);
    }
}

float cellLeft(CellPlace cell) { return GridLeft + static_cast<float>(cell.column * CellSize); }
float cellTop(CellPlace cell) { return GridTop + static_cast<float>(cell.row * CellSize); }

// Every other pixel of a box's outline, so the tiles below still show.
void dashedBox(Display& display, float left, float top, float right, float bottom, int colour) {
    const auto width = static_cast<int>(right - left);
    const auto height = static_cast<int>(bottom - top);
    for (int dx = 0; dx <= width; dx += 2) {
        display.plot(left + static_cast<float>(dx), top, colour);
        display.plot(left + static_cast<float>(dx), bottom, colour);
    }
    for (int dy = 0; dy <= height; dy += 2) {
        display.plot(left, top + static_cast<float>(dy), colour);
        display.plot(right, top + static_cast<float>(dy), colour);
    }
}

void paintStart(Display& display, const RunState& start) {
    const float x = start.figureX + FigureCentre;
    const float y = start.figureY + FigureCentre;
    float dx = 0, dy = 0;
    if (start.direction == FacingRight) dx = 1;
    if (start.direction == FacingLeft) dx = -1;
    if (start.direction == FacingDown) dy = 1;
    if (start.direction == FacingUp) dy = -1;
    for (int step = -ArrowLength; step <= ArrowLength; ++step) {
        display.plot(x + dx * static_cast<float>(step), y + dy * static_cast<float>(step), StartColour);
    }
    // The arrow's head: two pixels back from its tip on either side.
    const float tipX = x + dx * ArrowLength, tipY = y + dy * ArrowLength;
    for (int steps = 1; steps <= ArrowHead; ++steps) {
        const auto back = static_cast<float>(steps);
        display.plot(tipX - dx * back + dy * back, tipY - dy * back + dx * back, StartColour);
        display.plot(tipX - dx * back - dy * back, tipY - dy * back - dx * back, StartColour);
    }
}

void paintLasers(Display& display, float level) {
    for (const LaserBlock& block : laserBlocks()) {
        if (block.level == level) dashedBox(display, block.left, block.top, block.right, block.bottom, LaserColour);
    }
}

// The snails' ways as the game moves them, with the figure standing at its start: the
// chaser heads for the figure, the racer for the pellet.
void paintSnailPaths(Display& display, const RunState& start) {
    RunState run = start;
    const RunState parked = [] {
        RunState none;
        resetForLevel(none);
        return none;
    }();
    const bool chaser = run.chaserX != parked.chaserX;
    const bool racer = run.racerX != parked.racerX;
    if (!chaser && !racer) return;
    if (chaser)
        dashedBox(display, run.chaserX, run.chaserY, run.chaserX + SnailExtent, run.chaserY + SnailExtent,
                  ChaserPathColour);
    if (racer)
        dashedBox(display, run.racerX, run.racerY, run.racerX + SnailExtent, run.racerY + SnailExtent, RacerPathColour);
    const auto dot = [&display](float x, float y, int colour) {
        display.fillBox(x + FigureCentre - 1, y + FigureCentre - 1, x + FigureCentre, y + FigureCentre, colour);
    };
    for (int frame = 0; frame < SnailPathFrames; ++frame) {
        if (frame % SnailPathDotEvery == 0) {
            if (chaser) dot(run.chaserX, run.chaserY, ChaserPathColour);
            if (racer) dot(run.racerX, run.racerY, RacerPathColour);
        }
        moveSnails(run);
    }
}

void paintOverlay(Display& display, const RunState& start) {
    paintLasers(display, start.level);
    paintSnailPaths(display, start);
    paintStart(display, start);
}

void paintMarks(Display& display, const EditorView& view) {
    if (view.mark) {
        const CellPlace a = *view.mark, b = view.cursor;
        const CellPlace low{std::min(a.column, b.column), std::min(a.row, b.row)};
        const CellPlace high{std::max(a.column, b.column), std::max(a.row, b.row)};
        dashedBox(display, cellLeft(low), cellTop(low), cellLeft(high) + TileExtent, cellTop(high) + TileExtent,
                  MarkColour);
    }
    if (view.death) {
        const float x = cellLeft(*view.death), y = cellTop(*view.death);
        for (int step = 1; step < TileExtent; ++step) {
            const auto along = static_cast<float>(step);
            display.plot(x + along, y + along, DeathCrossColour);
            display.plot(x + TileExtent - along, y + along, DeathCrossColour);
        }
        display.drawBox(x, y, x + TileExtent, y + TileExtent, DeathColour);
    }
}

void paintCursor(Display& display, CellPlace cursor) {
    const auto x = static_cast<float>(GridLeft + cursor.column * CellSize);
    const auto y = static_cast<float>(GridTop + cursor.row * CellSize);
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
    run.pelletX = PelletX;
    run.pelletY = PelletY;
    backdrop.start_ = run;
    return backdrop;
}

void EditorBackdrop::restore(Display& display) const {
    if (width_ == 0) return;
    restore(display, 0, 0, width_ - 1, static_cast<int>(pixels_.size()) / width_ - 1);
}

void EditorBackdrop::restoreChanging(Display& display) const {
    if (width_ == 0) return;
    const int bottom = static_cast<int>(pixels_.size()) / width_ - 1;
    restore(display, GridPixels.left, GridPixels.top, GridPixels.right, bottom);
    restore(display, PalettePixels.left, PalettePixels.top, PalettePixels.right, PalettePixels.bottom);
}

void EditorBackdrop::restore(Display& display, int left, int top, int right, int bottom) const {
    display.plotRectangle(pixels_, width_, left, top, right, bottom);
}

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
    run.pelletX = PelletX;
    run.pelletY = PelletY;
    paintLevelTiles(display, view, run);
    drawPlayfieldFrame(display);
    drawPellet(display, run);
    drawLevelStrip(display, run);
    printStatusLines(display, run);
    paintPalette(display, view.chosen);
    paintKeyHints(display);
    paintStatusRows(display, view.statusRows, view.messageRows);
    if (view.overlay != nullptr) paintOverlay(display, *view.overlay);
    paintMarks(display, view);
    paintCursor(display, view.cursor);
}

void paintEditorHelp(Display& display) {
    display.clearScreen();
    display.setTextColour(White);
    int row = 1;
    for (const std::string_view line : HelpLines) printAt(display, row++, 1, line);
}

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
    if (dx < 0 || dy < 0) return std::nullopt;
    const CellPlace place{dx / CellSize, dy / CellSize};
    if (place.column >= GridColumns || place.row >= GridRows) return std::nullopt;
    return place;
}

}  // namespace wendle
