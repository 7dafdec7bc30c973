// The editor's screen: level N as the game paints it, from the text being edited, with
// the palette on the left, the keys on the right, the status rows below and the cursor.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/grid.h"
#include "levels/run_state.h"
#include "platform/vga_palette.h"

namespace wendle {

class Display;
class Platform;

// The level's backdrop, drawn once as a level start draws it and put back before every
// repaint, so that cells without a tile show the same specks all session long.
class EditorBackdrop {
public:
    static EditorBackdrop draw(Platform& platform, int level);
    // The run state as the level setup left it: the figure's start and the snails'.
    const RunState& start() const { return start_; }
    // The whole screen, after a test-play or the key page covered it.
    void restore(Display& display) const;
    // Only where the editor's own drawing changes from one repaint to the next: the
    // grid (and what an overlong file paints below it) and the palette.
    void restoreChanging(Display& display) const;

private:
    void restore(Display& display, int left, int top, int right, int bottom) const;

    int width_ = 0;
    std::vector<PaletteIndex> pixels_;
    RunState start_;
};

inline constexpr int StatusRowCount = 4;

struct EditorView {
    int level = 0;
    std::string_view levelText;  // what the tile renderer reads, in the game's form
    std::string_view fileName;   // names the file in the renderer's errors
    CellPlace cursor;
    char chosen = GrassCell;  // the palette's tile for the mouse and the drawing tools
    std::array<std::string, StatusRowCount> statusRows;
    int messageRows = 2;             // the last rows of statusRows that hold the message, in its colour
    std::optional<CellPlace> mark;   // a rectangle's first corner, waiting for the second
    std::optional<CellPlace> death;  // where the last test-play died
    // The level's own setup drawn over the playfield by the editor alone: the start and
    // facing, the lasers' blocks and the snails' paths.
    const RunState* overlay = nullptr;
};

// wholeScreen: put the whole backdrop back first, not only the parts that change.
void paintEditorScreen(Display& display, const EditorBackdrop& backdrop, const EditorView& view, bool wholeScreen);

// Where a mouse press lands: a palette entry's code, or a cell of the grid.
std::optional<char> paletteCodeAt(int x, int y);
std::optional<CellPlace> gridCellAt(int x, int y);

}  // namespace wendle
