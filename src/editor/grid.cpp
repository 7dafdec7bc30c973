// Undo and redo as two stacks of single-cell changes.
#include "editor/grid.h"

namespace wendle {

GridCells grassGrid() {
    GridCells cells{};
    cells.fill(GrassCell);
    return cells;
}

bool EditorGrid::set(CellPlace place, char code) {
    const int index = indexOf(place);
    const auto at = static_cast<std::size_t>(index);
    if (cells_[at] == code) return false;
    done_.push_back({index, cells_[at], code});
    undone_.clear();
    cells_[at] = code;
    return true;
}

void EditorGrid::reset(const GridCells& cells) {
    cells_ = cells;
    done_.clear();
    undone_.clear();
}

bool EditorGrid::undo() {
    if (done_.empty()) return false;
    const Change change = done_.back();
    done_.pop_back();
    cells_[static_cast<std::size_t>(change.index)] = change.before;
    undone_.push_back(change);
    return true;
}

bool EditorGrid::redo() {
    if (undone_.empty()) return false;
    const Change change = undone_.back();
    undone_.pop_back();
    cells_[static_cast<std::size_t>(change.index)] = change.after;
    done_.push_back(change);
    return true;
}

}  // namespace wendle
