// Undo and redo without limit, a stroke at a time, the changes that leave no step, and
// the drawing tools (flood fill, rectangle) as functions from grid to grid.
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

// A drag is one stroke: the press and every cell the held button passes, undone at once;
// the next press begins a stroke of its own, even when the press itself changes nothing.
TEST(EditorGrid, AStrokeOfManyCellsIsOneUndoStep) {
    EditorGrid grid(grassGrid());
    grid.set({0, 0}, GrassCell);  // the press lands on grass: no change, but a stroke
    for (int column = 1; column < 6; ++column) grid.extend({column, 0}, '2');
    grid.set({0, 1}, '3');
    grid.extend({1, 1}, '3');
    ASSERT_TRUE(grid.undo());
    EXPECT_EQ(grid.at({0, 1}), GrassCell);
    EXPECT_EQ(grid.at({1, 1}), GrassCell);
    EXPECT_EQ(grid.at({5, 0}), '2');
    ASSERT_TRUE(grid.undo());
    EXPECT_EQ(grid.cells(), grassGrid());
    EXPECT_FALSE(grid.undo());
    ASSERT_TRUE(grid.redo());
    EXPECT_EQ(grid.at({1, 0}), '2');
    EXPECT_EQ(grid.at({5, 0}), '2');
    // After an undo the stroke is closed: a held move starts a new step.
    grid.undo();
    grid.extend({7, 0}, '4');
    grid.undo();
    EXPECT_EQ(grid.cells(), grassGrid());
}

TEST(EditorGrid, AWholeGridChangeIsOneStepAndNoChangeIsNone) {
    EditorGrid grid(grassGrid());
    GridCells water{};
    water.fill('5');
    EXPECT_FALSE(grid.change(grassGrid()));
    EXPECT_TRUE(grid.change(water));
    EXPECT_EQ(grid.cells(), water);
    ASSERT_TRUE(grid.undo());
    EXPECT_EQ(grid.cells(), grassGrid());
    EXPECT_FALSE(grid.undo());
}

// Rows as strings, top first, for readable fixtures.
GridCells gridOf(const std::vector<std::string>& rows) {
    GridCells cells = grassGrid();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            cells[row * GridColumns + column] = rows[row][column];
        }
    }
    return cells;
}

struct FillCase {
    const char* name;
    std::vector<std::string> before;
    CellPlace from;
    char code;
    std::vector<std::string> after;
};

class EditorFloodFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(EditorFloodFill, FillsTheCellsJoinedBySidesAndNoOthers) {
    const FillCase& fill = GetParam();
    EXPECT_EQ(floodFilled(gridOf(fill.before), fill.from, fill.code), gridOf(fill.after));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorFloodFill,
    ::testing::Values(
        // A wall of lava keeps the fill on its side; a corner is no join.
        FillCase{"StopsAtOtherCodes",
                 {"112111111111", "112111111111", "222111111111", "111111111111"},
                 {0, 0},
                 '5',
                 {"552111111111", "552111111111", "222111111111", "111111111111"}},
        FillCase{"DiagonalsDoNotJoin", {"311111111111", "131111111111"}, {0, 0}, '4', {"411111111111", "131111111111"}},
        FillCase{"SameCodeChangesNothing", {"211111111111"}, {0, 0}, '2', {"211111111111"}},
        FillCase{"ReachesTheFarCorner",
                 {"222222222222"},
                 {11, 9},
                 '0',
                 {"222222222222", "000000000000", "000000000000", "000000000000", "000000000000", "000000000000",
                  "000000000000", "000000000000", "000000000000", "000000000000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorGrid, ARectangleFillsFromEitherCornerInclusive) {
    const GridCells expected = gridOf({"111111111111", "122211111111", "122211111111"});
    EXPECT_EQ(rectangleFilled(grassGrid(), {1, 1}, {3, 2}, '2'), expected);
    EXPECT_EQ(rectangleFilled(grassGrid(), {3, 2}, {1, 1}, '2'), expected);
    EXPECT_EQ(rectangleFilled(grassGrid(), {11, 9}, {11, 9}, '4')[119], '4');
}

}  // namespace
}  // namespace wendle
