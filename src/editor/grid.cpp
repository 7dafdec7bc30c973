// Undo and redo as two stacks of strokes, each the list of cells it changed; the
// drawing tools as functions from grid to grid.
#include "editor/grid.h"

#include <algorithm>

namespace wendle {

// Changes the cells of a level and keeps what is needed to take each change back. A stroke opened
// by set and carried on by extend gathers its cells in one step through paintInStroke, while
// change takes a whole grid, the form the fill functions return, and records the differences as
// one step. Steps move between done_ and undone_ on undo and redo, and a new change empties
// undone_. The fill functions touch no history.
GridCells grassGrid() {
    GridCells cells{};
    cells.fill(GrassCell);
    return cells;
}

bool EditorGrid::set(CellPlace place, char code) {
    strokeOpen_ = true;
    strokeHasStep_ = false;
    return paintInStroke(place, code);
}

bool EditorGrid::extend(CellPlace place, char code) {
    // Undo, redo, change and reset close the stroke, so a drag that goes on after one of them
    // starts a step of its own.
    if (!strokeOpen_) return set(place, code);
    return paintInStroke(place, code);
}

bool EditorGrid::paintInStroke(CellPlace place, char code) {
    const int index = indexOf(place);
    const auto at = static_cast<std::size_t>(index);
    if (cells_[at] == code) return false;
    // The step is added at the first real change, so a stroke over cells that already hold the
    // code leaves nothing to undo.
    if (!strokeHasStep_) {
        done_.emplace_back();
        strokeHasStep_ = true;
    }
    done_.back().push_back({index, cells_[at], code});
    undone_.clear();
    cells_[at] = code;
    return true;
}

bool EditorGrid::change(const GridCells& after) {
    strokeOpen_ = false;
    Step step;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] != after[i]) step.push_back({static_cast<int>(i), cells_[i], after[i]});
    }
    if (step.empty()) return false;
    cells_ = after;
    record(std::move(step));
    return true;
}

void EditorGrid::record(Step step) {
    done_.push_back(std::move(step));
    undone_.clear();
}

void EditorGrid::reset(const GridCells& cells) {
    cells_ = cells;
    done_.clear();
    undone_.clear();
    strokeOpen_ = false;
}

bool EditorGrid::undo() {
    strokeOpen_ = false;
    if (done_.empty()) return false;
    Step step = std::move(done_.back());
    done_.pop_back();
    // Backwards, because a stroke may change one cell twice: after '1' to '2' and '2' to '3', only
    // the reverse order ends at '1'.
    for (auto change = step.rbegin(); change != step.rend(); ++change) {
        cells_[static_cast<std::size_t>(change->index)] = change->before;
    }
    undone_.push_back(std::move(step));
    return true;
}

bool EditorGrid::redo() {
    strokeOpen_ = false;
    if (undone_.empty()) return false;
    Step step = std::move(undone_.back());
    undone_.pop_back();
    for (const Change& change : step) cells_[static_cast<std::size_t>(change.index)] = change.after;
    done_.push_back(std::move(step));
    return true;
}

GridCells floodFilled(const GridCells& cells, CellPlace from, char code) {
    GridCells after = cells;
    const auto indexOf = [](CellPlace place) {
        return static_cast<std::size_t>(place.row * GridColumns + place.column);
    };
    const char region = cells[indexOf(from)];
    // Without this the filled cells would still match the region and the loop would never end.
    if (region == code) return after;
    std::vector<CellPlace> waiting{from};
    after[indexOf(from)] = code;
    while (!waiting.empty()) {
        const CellPlace place = waiting.back();
        waiting.pop_back();
        constexpr std::array<CellPlace, 4> Sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const CellPlace side : Sides) {
            const CellPlace next{place.column + side.column, place.row + side.row};
            // Tested before indexing: column 12 of row 0 would otherwise be index 12, the first
            // cell of row 1.
            if (next.column < 0 || next.column >= GridColumns || next.row < 0 || next.row >= GridRows) continue;
            if (after[indexOf(next)] != region) continue;
            after[indexOf(next)] = code;
            waiting.push_back(next);
        }
    }
    return after;
}

GridCells rectangleFilled(const GridCells& cells, CellPlace a, CellPlace b, char code) {
    GridCells after = cells;
    for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row) {
        for (int column = std::min(a.column, b.column); column <= std::max(a.column, b.column); ++column) {
            after[static_cast<std::size_t>(row * GridColumns + column)] = code;
        }
    }
    return after;
}

}  // namespace wendle
