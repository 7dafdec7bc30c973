// Undo and redo without limit, and the changes that leave no step.
#include "editor/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// Undo and redo mixed in any order, after three changes: each step lands on the version
// a history of versions says, and a redone change can be undone again.
class EditorGridSteps : public ::testing::TestWithParam<const char*> {};

TEST_P(EditorGridSteps, EachUndoAndRedoLandsOnItsVersion) {
    EditorGrid grid(grassGrid());
    std::vector<GridCells> versions{grid.cells()};
    for (const char code : {'2', '3', '4'}) {
        grid.set({static_cast<int>(versions.size()), 1}, code);
        versions.push_back(grid.cells());
    }
    std::size_t at = versions.size() - 1;
    for (const char step : std::string_view(GetParam())) {
        const bool undo = step == 'u';
        const bool possible = undo ? at > 0 : at + 1 < versions.size();
        EXPECT_EQ(undo ? grid.undo() : grid.redo(), possible) << step;
        if (possible) at = undo ? at - 1 : at + 1;
        ASSERT_EQ(grid.cells(), versions[at]) << "after " << step << ", version " << at;
    }
}

// u: undo, r: redo.
INSTANTIATE_TEST_SUITE_P(Steps, EditorGridSteps,
                         ::testing::Values("uru", "uurruu", "uuuurrrru", "urururu", "uuruuu", "uuurrurr"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wendle
