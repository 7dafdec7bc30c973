// The level being edited: 12 x 10 cells, each a tile code or empty, with unlimited undo
// and redo for the whole session. One step is one stroke: a key, a drag of the mouse, a
// fill, a rectangle, a clear or a copy, however many cells it changes.
#pragma once

#include <array>
#include <vector>

#include "levels/playfield_grid.h"
#include "levels/tile_marks.h"

namespace wendle {

// The code the editor writes for a cell that holds no tile, the one the level tools take.
inline constexpr char EmptyCell = EmptyCode[0];
inline constexpr char GrassCell = '1';

// Row by row from the top left, each '1' to '5' or EmptyCell.
using GridCells = std::array<char, GridCellCount>;

GridCells grassGrid();

struct CellPlace {
    int column = 0;
    int row = 0;
    bool operator==(const CellPlace&) const = default;
};

class EditorGrid {
public:
    explicit EditorGrid(const GridCells& cells) : cells_(cells) {}

    const GridCells& cells() const { return cells_; }
    char at(CellPlace place) const { return cells_[static_cast<std::size_t>(indexOf(place))]; }

    // Sets one cell as a stroke of its own (a key, the press of a mouse button); a change
    // that changes nothing leaves no step to undo. The redo steps go, as in any editor,
    // once a new change is made.
    bool set(CellPlace place, char code);
    // Sets one more cell of the stroke the last set began (the mouse held and moved), so
    // that a drag is undone in one step. Without an open stroke it begins one.
    bool extend(CellPlace place, char code);
    // Replaces the cells with `after` as one step (a fill, a rectangle, a clear, a copy).
    bool change(const GridCells& after);
    // Replaces every cell at once (a converted file) and forgets the history.
    void reset(const GridCells& cells);

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    bool undo();
    bool redo();

private:
    struct Change {
        int index = 0;
        char before = EmptyCell;
        char after = EmptyCell;
    };
    using Step = std::vector<Change>;

    static int indexOf(CellPlace place) { return place.row * GridColumns + place.column; }
    bool paintInStroke(CellPlace place, char code);
    void record(Step step);

    GridCells cells_;
    std::vector<Step> done_;
    std::vector<Step> undone_;
    bool strokeOpen_ = false;     // the next extend joins the stroke
    bool strokeHasStep_ = false;  // the open stroke has changed a cell: done_.back() is it
};

// What the drawing tools make of a grid; each gives the whole grid after the stroke.
// Every cell joined to `from` by sides through cells of its code becomes `code`.
GridCells floodFilled(const GridCells& cells, CellPlace from, char code);
// Every cell of the rectangle with corners `a` and `b` (in any order) becomes `code`.
GridCells rectangleFilled(const GridCells& cells, CellPlace a, CellPlace b, char code);

}  // namespace wendle
