// The editor's painter. The playfield is painted by the game's own steps (tile renderer,
// frame, pellet, strip, tip), so it shows what a level start shows.
#include "editor/screen.h"

#include "editor/overlay.h"
#include "editor/screen_measures.h"
#include "editor/shown_numbers.h"
#include "levels/level_file_reader.h"
#include "levels/level_setup.h"
#include "levels/playfield_grid.h"
#include "levels/run_state.h"
#include "levels/tile_marks.h"
#include "levels/tile_renderer.h"
#include "platform/display.h"
#include "platform/palette_colours.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "play/pellet.h"
#include "play/playfield_frame.h"
#include "play/status_lines.h"

namespace wendle {

namespace {

// The level as its first attempt shows it.
constexpr float ShownCharacter = 1;
constexpr float ShownAttempts = 1;

constexpr int TextRowHeight = 8;
// Rows count from 1, so four status rows from 22 end at row 25, the last on a screen 200 pixels
// high (25 * 8).
constexpr int FirstStatusRow = 22;

// Corner pixels, both included: restore() passes width_ - 1 as the right edge for the whole
// screen.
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
// A partial repaint puts back only this much of the left side, so the choice's outline has to stay
// inside it, or the old outline would remain when another tile is chosen. 24 is the top of the
// title's row, (4 - 1) * 8.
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

// The top pixel of a swatch, two above its label's row: row 6 gives 5 * 8 - 2 = 38.
int swatchTop(int row) { return (row - 1) * TextRowHeight - 2; }

// A tile of the palette, in the tile's own colours and marks.
void paintSwatch(Display& display, char code, int left, int top) {
    const auto x = static_cast<float>(left);
    const auto y = static_cast<float>(top);
    const TileKind* kind = tileKindOf(std::string(1, code));
    // A code without a tile kind has no colours or marks to take, so it gets a black box with a
    // grey edge.
    if (kind == nullptr) {
        display.fillBox(x, y, x + TileExtent, y + TileExtent, palette::Black);
        display.drawBox(x, y, x + TileExtent, y + TileExtent, palette::DarkGrey);
        return;
    }
    display.fillBox(x, y, x + TileExtent, y + TileExtent, kind->baseColour);
    for (const MarkOffset& mark : *kind->marks) {
        display.plot(x + static_cast<float>(mark.dx), y + static_cast<float>(mark.dy), kind->markColour);
        // The macro holds no coordinates, so the plot before it sets where the run begins.
        if (kind->shape == MarkShape::UpRun) display.drawMacro("u2");
        if (kind->shape == MarkShape::RightRun) display.drawMacro("r2");
    }
}

void paintPalette(Display& display, char chosen) {
    display.setTextColour(palette::White);
    printAt(display, PaletteTitleRow, 1, "Tiles:");
    for (const PaletteEntry& entry : PaletteEntries) {
        const int top = swatchTop(entry.row);
        paintSwatch(display, entry.code, SwatchLeft, top);
        display.setTextColour(entry.code == chosen ? palette::White : palette::LightGrey);
        printAt(display, entry.row, PaletteLabelColumn,
                std::string(1, entry.code) + " " + std::string(tileName(entry.code)));
        // The outline stands two pixels outside the swatch: for row 6 it starts at x 1, y 36.
        if (entry.code == chosen) {
            display.drawBox(SwatchLeft - ChoiceMargin, static_cast<float>(top - ChoiceMargin),
                            SwatchLeft + TileExtent + ChoiceMargin, static_cast<float>(top + TileExtent + ChoiceMargin),
                            palette::White);
        }
    }
}

void paintKeyHints(Display& display) {
    display.setTextColour(palette::LightGrey);
    for (const KeyHint& hint : KeyHints) printAt(display, hint.row, KeyHintColumn, hint.text);
}

void paintStatusRows(Display& display, const std::array<std::string, StatusRowCount>& rows, int messageRows) {
    for (int i = 0; i < StatusRowCount; ++i) {
        const int row = FirstStatusRow + i;
        // The message takes the last rows: with messageRows 2, rows 0 and 1 are grey, 2 and 3
        // yellow.
        display.setTextColour(i >= StatusRowCount - messageRows ? palette::Yellow : palette::LightGrey);
        std::string text = rows[static_cast<std::size_t>(i)].substr(0, ScreenColumns);
        // Padded to the full width so that a short text covers a longer one from the last repaint;
        // restoreChanging does not clear the whole row.
        text.resize(ScreenColumns, ' ');
        printAt(display, row, 1, text);
    }
}

void paintCursor(Display& display, CellPlace cursor) {
    const auto x = static_cast<float>(GridLeft + cursor.column * CellSize);
    const auto y = static_cast<float>(GridTop + cursor.row * CellSize);
    display.drawBox(x, y, x + TileExtent, y + TileExtent, palette::White);
    // The black box inside the white one keeps the cursor visible on light and dark tiles alike.
    display.drawBox(x + 1, y + 1, x + TileExtent - 1, y + TileExtent - 1, palette::Black);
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

// Draws on the real screen and then keeps a copy, so whatever was shown before is lost. The mode
// and the clearing come first, because setUpLevel paints onto the result.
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
    // Taken after the setup but before any of the edited level's tiles, so that restoring it wipes
    // old tiles away.
    backdrop.pixels_ = display.pixels();
    // Set after the reset and the setup, so neither can overwrite the pellet's place in start_.
    run.pelletX = PelletX;
    run.pelletY = PelletY;
    backdrop.start_ = run;
    return backdrop;
}

void EditorBackdrop::restore(Display& display) const {
    // A default-made backdrop has no pixels, and the height below is found by dividing by width_.
    if (width_ == 0) return;
    // The last row follows from the pixel count: 320 by 200 gives 64000 / 320 - 1 = 199.
    restore(display, 0, 0, width_ - 1, static_cast<int>(pixels_.size()) / width_ - 1);
}

void EditorBackdrop::restoreChanging(Display& display) const {
    if (width_ == 0) return;
    // Goes to the last row of the kept pixels, since an overlong file can paint down to there.
    const int bottom = static_cast<int>(pixels_.size()) / width_ - 1;
    restore(display, GridPixels.left, GridPixels.top, GridPixels.right, bottom);
    restore(display, PalettePixels.left, PalettePixels.top, PalettePixels.right, PalettePixels.bottom);
}

void EditorBackdrop::restore(Display& display, int left, int top, int right, int bottom) const {
    display.plotRectangle(pixels_, width_, left, top, right, bottom);
}

// Paints in layers, each over the one before: backdrop, tiles, the game's own parts, the palette,
// hints and status rows, then the overlay, marks and cursor. The cursor comes last so that nothing
// hides it.
void paintEditorScreen(Display& display, const EditorBackdrop& backdrop, const EditorView& view, bool wholeScreen) {
    if (wholeScreen) {
        backdrop.restore(display);
    } else {
        backdrop.restoreChanging(display);
    }
    // A fresh run for each repaint, so what painting the tiles changes in it reaches neither the
    // next repaint nor the backdrop's start().
    RunState run;
    run.level = static_cast<float>(view.level);
    run.character = ShownCharacter;
    run.attempts = ShownAttempts;
    // Runs once the level, character and attempts are set, and before the pellet is placed, the
    // same order as in EditorBackdrop::draw.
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
    paintMarks(display, view.mark, view.cursor, view.death);
    paintCursor(display, view.cursor);
}

std::optional<char> paletteCodeAt(int x, int y) {
    // Takes the whole strip left of the frame, so a press on a label chooses its tile as well as
    // one on the swatch.
    if (x < 0 || x > PaletteRight) return std::nullopt;
    for (const PaletteEntry& entry : PaletteEntries) {
        const int top = swatchTop(entry.row) - ChoiceMargin;
        // The band is as high as the choice's outline: for row 6 it starts at 38 - 2 = 36. A press
        // between bands or on the title matches no entry.
        if (y >= top && y <= top + TileExtent + 2 * ChoiceMargin) return entry.code;
    }
    return std::nullopt;
}

std::optional<CellPlace> gridCellAt(int x, int y) {
    const int dx = x - GridLeft;
    const int dy = y - GridTop;
    // Tested before dividing, because integer division rounds toward zero: a press one pixel left
    // of the grid would otherwise count as column 0.
    if (dx < 0 || dy < 0) return std::nullopt;
    const CellPlace place{dx / CellSize, dy / CellSize};
    // Columns and rows count from 0, so a place equal to GridColumns or GridRows is already past
    // the edge.
    if (place.column >= GridColumns || place.row >= GridRows) return std::nullopt;
    return place;
}

}  // namespace wendle
