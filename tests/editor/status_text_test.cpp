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

// A message too long for its two rows (what a conversion changes and which demos fail)
// takes the file's row as well, so none of it is cut; a short one leaves that row be.
TEST(EditorStatusText, ALongMessageTakesThreeRowsAndNoneIsCut) {
    EditorStatus status;
    status.level = 2;
    status.message =
        "Can't edit: 121 line ends LF alone. c converts: makes 121 LF line ends CR LF. "
        "Failing demos: levels 3, 11, whole game.";
    std::array<std::string, StatusRowCount> rows = statusRows(status, "old/LVl3.LVL");
    EXPECT_EQ(statusMessageRows(status), 3);
    EXPECT_EQ(rows[0].rfind("unsaved", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1] + " " + rows[2] + " " + rows[3], status.message);
    for (const std::string& row : rows) EXPECT_LE(row.size(), 40u) << row;

    status.message = "Saved LVl3.LVL.";
    rows = statusRows(status, "old/LVl3.LVL");
    EXPECT_EQ(statusMessageRows(status), 2);
    EXPECT_EQ(rows[0], "LVl3.LVL, also levels 11");
    EXPECT_EQ(rows[2], status.message);
    EXPECT_EQ(rows[3], "");
}

}  // namespace
}  // namespace wendle
