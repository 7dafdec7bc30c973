// The level's only working form is what this paints: the play loop reads its pixels
// back. The file is read again from its start on every repaint (a data folder whose
// files cannot change answers from the bytes it read first).
#include "levels/tile_renderer.h"

#include <span>
#include <string>

#include "levels/level_catalogue.h"
#include "levels/level_file_reader.h"
#include "levels/playfield_grid.h"
#include "levels/run_state.h"
#include "levels/tile_marks.h"
#include "platform/display.h"
#include "platform/drawing_macro.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "platform/read_limits.h"

namespace wendle {

namespace {

// The tile cursor is a run field, so it counts in the run's floats.
constexpr float CursorLeft = GridLeft;
constexpr float CursorTop = GridTop;
constexpr float CursorLastColumn = GridLeft + (GridColumns - 1) * CellSize;
constexpr float CursorStep = CellSize;
constexpr float TileExtent = 10;  // a tile covers its corner to corner + 10, both included

// Each mark's stroke, parsed from its macro when the program is built.
constexpr CompiledMacro<1> UpRun{"u2"};
constexpr CompiledMacro<1> RightRun{"r2"};

std::span<const MacroStroke> macroOf(MarkShape shape) {
    switch (shape) {
        case MarkShape::UpRun: return UpRun.strokes();
        case MarkShape::RightRun: return RightRun.strokes();
        case MarkShape::Dot: break;
    }
    return {};
}

void paintTile(Display& display, const TileKind& kind, float x, float y) {
    display.fillBox(x, y, x + TileExtent, y + TileExtent, kind.baseColour);
    const std::span<const MacroStroke> macro = macroOf(kind.shape);
    // Each macro draws from its plotted pixel in the colour that pixel was plotted in.
    display.drawMarks(x, y, *kind.marks, kind.markColour, macro);
}

void advanceCursor(RunState& run) {
    run.tileX = run.tileX + CursorStep;
    if (run.tileX > CursorLastColumn) {
        run.tileY = run.tileY + CursorStep;
        run.tileX = CursorLeft;
    }
}

// `item` belongs to the caller: a loop that holds nothing to destroy makes its calls
// directly, where the page's build would send each through the exceptions' stubs.
void paintEachTile(Display& display, LevelFileReader& reader, RunState& run, std::string_view fileName,
                   std::string& item) {
    while (true) {
        if (!reader.readItem(item)) throw FatalError("Input past end of file", "reading " + std::string(fileName));
        if (item == EndCode) return;
        if (const TileKind* kind = tileKindOf(item)) paintTile(display, *kind, run.tileX, run.tileY);
        advanceCursor(run);
    }
}

}  // namespace

void paintTiles(Display& display, LevelFileReader& reader, RunState& run, std::string_view fileName) {
    run.tileX = CursorLeft;
    run.tileY = CursorTop;
    std::string item;
    paintEachTile(display, reader, run, fileName, item);
}

void paintLevel(Platform& platform, RunState& run) {
    const std::string_view fileName = levelFileName(run.level);
    const std::string bytes = platform.data().read(fileName, read_limits::Level, "Permission denied");
    ByteViewBuffer file(bytes);
    LevelFileReader reader(file);
    paintTiles(platform.screen(), reader, run, fileName);
    // Read whole, as the play loop's close after this step would leave it: nothing reads
    // it past the end code, so reading it at once changes nothing on the screen.
}

}  // namespace wendle
