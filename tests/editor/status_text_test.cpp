// The status rows as a level maker reads them: levels and cells counted from 1, as the
// screen counts them, while the state file keeps the game's numbers.
#include "editor/status_text.h"

#include <gtest/gtest.h>

#include "editor/status.h"

namespace wendle {
namespace {

TEST(EditorStatusText, NamesTheOtherLevelsOfTheFileAsTheScreenNumbersThem) {
    struct Case {
        int level;  // the game's number
        const char* file;
        const char* shown;
    };
    const Case cases[] = {
        {.level = 0, .file = "old/LVl1.LVL", .shown = "LVl1.LVL, no other level"},
        // LVl11.LVL is the file of the game's levels 1, 8 and 15: Levels 2, 9 and 16.
        {.level = 1, .file = "old/LVl11.LVL", .shown = "LVl11.LVL, also levels 9 16"},
        {.level = 15, .file = "old/LVl11.LVL", .shown = "LVl11.LVL, also levels 2 9"},
        // The last two levels share LVl20.LVL.
        {.level = 21, .file = "old/LVl20.LVL", .shown = "LVl20.LVL, also levels 21"},
    };
    for (const Case& c : cases) EXPECT_EQ(sharingText(c.level, c.file), c.shown) << c.level;
}

TEST(EditorStatusText, ShowsTheCursorAsColumnAndRowFromOne) {
    struct Case {
        CellPlace cursor;  // from 0, as the state file has it
        const char* shown;
    };
    const Case cases[] = {
        {.cursor = {.column = 0, .row = 0}, .shown = "cell 1,1"},
        {.cursor = {.column = 0, .row = 9}, .shown = "cell 1,10"},
        {.cursor = {.column = 11, .row = 9}, .shown = "cell 12,10"},
    };
    for (const Case& c : cases) {
        EditorStatus status;
        status.cursor = c.cursor;
        const std::string row = statusRows(status, "old/LVl1.LVL")[1];
        const std::string place = row.substr(row.rfind("cell "));
        EXPECT_EQ(place, c.shown) << row;
    }
}

}  // namespace
}  // namespace wendle
