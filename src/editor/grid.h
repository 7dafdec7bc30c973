// The level being edited: 12 x 10 cells, each a tile code or empty, with unlimited undo
// and redo of single-cell changes for the whole session.
#pragma once

#include <array>
#include <vector>

#include "levels/playfield_grid.h"

namespace wendle {

// The code the editor writes for a cell that holds no tile: any item that is no tile
// code leaves its cell unpainted, and "0" is the one a level maker reads as empty.
inline constexpr char EmptyCell = '0';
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

    // Sets one cell; a change that changes nothing leaves no step to undo. The redo
    // steps go, as in any editor, once a new change is made.
    bool set(CellPlace place, char code);
    // Replaces every cell at once (a converted file) and forgets the history.
    void reset(const GridCells& cells);

    bool undo();
    bool redo();

private:
    struct Change {
        int index = 0;
        char before = EmptyCell;
        char after = EmptyCell;
    };

    static int indexOf(CellPlace place) { return place.row * GridColumns + place.column; }

    GridCells cells_;
    std::vector<Change> done_;
    std::vector<Change> undone_;
};

}  // namespace wendle
