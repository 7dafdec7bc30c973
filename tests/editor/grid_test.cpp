// Undo and redo without limit, and the changes that leave no step.
#include "editor/grid.h"

#include <gtest/gtest.h>

namespace wendle {
namespace {

TEST(EditorGrid, UndoesAndRedoesEveryChangeInOrder) {
    EditorGrid grid(grassGrid());
    const GridCells start = grid.cells();
    std::vector<GridCells> versions{start};
    for (int i = 0; i < 300; ++i) {  // more steps than any fixed history would keep
        if (grid.set({i % GridColumns, (i / GridColumns) % GridRows}, static_cast<char>('2' + i % 4))) {
            versions.push_back(grid.cells());
        }
    }
    for (std::size_t i = versions.size() - 1; i > 0; --i) {
        EXPECT_EQ(grid.cells(), versions[i]);
        ASSERT_TRUE(grid.undo());
    }
    EXPECT_EQ(grid.cells(), start);
    EXPECT_FALSE(grid.undo());
    for (std::size_t i = 1; i < versions.size(); ++i) {
        ASSERT_TRUE(grid.redo());
        EXPECT_EQ(grid.cells(), versions[i]);
    }
    EXPECT_FALSE(grid.redo());
}

TEST(EditorGrid, ANewChangeDropsTheRedoStepsAndANoChangeLeavesNone) {
    EditorGrid grid(grassGrid());
    EXPECT_FALSE(grid.set({0, 0}, GrassCell));  // already grass
    EXPECT_FALSE(grid.undo());
    grid.set({0, 0}, '2');
    grid.set({1, 0}, '3');
    grid.undo();
    grid.set({2, 0}, EmptyCell);
    EXPECT_FALSE(grid.redo());
    EXPECT_EQ(grid.at({1, 0}), GrassCell);
    EXPECT_EQ(grid.at({2, 0}), EmptyCell);
    grid.reset(grassGrid());
    EXPECT_FALSE(grid.undo());
}

}  // namespace
}  // namespace wendle
