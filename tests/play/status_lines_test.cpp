// The tips and the attempt line, compared with the same texts printed where they belong.
#include "play/status_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/run_state.h"
#include "platform/display.h"
#include "support/blank_screen.h"

namespace wendle {
namespace {

using testing::blankScreen;
// Compares the pixels printStatusLines leaves with those of a second screen on which the expected
// text was printed directly, so text, place and colour are checked together. Only the named text
// rows are compared, which lets the tip on rows 1 and 2 and the attempt line on row 22 be tested
// separately although one call prints both.
constexpr int CellHeight = 8;
constexpr int ScreenWidth = 320;

struct Line {
    int row;
    int column;
    std::string text;
};

// The screen with only these lines on it, printed in the status colour.
Display expectedScreen(const std::vector<Line>& lines) {
    Display display = blankScreen();
    display.setTextColour(2);
    for (const Line& line : lines) {
        display.locate(line.row, line.column);
        display.printText(line.text, false);
    }
    return display;
}

// Rows count from 1 and both ends are included: rows 1 to 2 cover y 0 to 15, row 22 covers y 168
// to 175. The ASSERT leaves this helper at the first differing pixel, giving one message instead
// of thousands, but the calling test goes on.
void expectSameRows(const Display& actual, const Display& expected, int firstRow, int lastRow,
                    const std::string& what) {
    for (int y = (firstRow - 1) * CellHeight; y < lastRow * CellHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            const auto at = static_cast<std::size_t>(y * ScreenWidth + x);
            ASSERT_EQ(actual.pixels()[at], expected.pixels()[at]) << what << " at " << x << "," << y;
        }
    }
}

RunState runAt(float level, float character = 1, float attempts = 1) {
    RunState run;
    run.level = level;
    run.character = character;
    run.attempts = attempts;
    return run;
}

// Both rows are compared in full, so a case listing one line also requires row 2 to stay blank.
struct TipCase {
    float level;
    float character;
    std::vector<Line> lines;  // rows 1 and 2
};

// The number in the text is not always level + 1: level 3 prints "Level 4", but 16 prints "Level
// 16" and 21 prints "Level 20". The tips for levels 16 and 17 fill all 40 columns, which puts
// their "!" at the start of row 2.
const std::vector<TipCase> TipCases{
    {0, 1, {{1, 1, "Level 1: Follow the Yellow Brick Road!"}}},
    {0, 3, {{1, 1, "Level 1: Follow the Yellow Brick Toad!"}}},
    {3, 1, {{1, 1, "Level 4: Go with the flow!"}, {2, 1, "Use Border to stop your movement!"}}},
    {15, 1, {{1, 1, "Level 16: Race and Pace."}}},
    {16, 2, {{1, 1, "Level 16: Use the Lazer to your advantae"}, {2, 1, "!"}}},
    {17, 1, {{1, 1, "Level 17: Use the Lazer to your advantae"}, {2, 1, "!"}}},
    {18, 1, {{1, 1, "Level 18: You can now Jump! Press Space!"}}},
    {21, 3, {{1, 1, "Level 20: Use this to your advantage!"}}},
};

TEST(StatusLines, PrintsTheLevelsTipInGreen) {
    for (const TipCase& c : TipCases) {
        Display display = blankScreen();
        printStatusLines(display, runAt(c.level, c.character));
        expectSameRows(display, expectedScreen(c.lines), 1, 2, "level " + std::to_string(static_cast<int>(c.level)));
        EXPECT_EQ(display.textColour(), 2);
    }
}

TEST(StatusLines, ToadCoversRoadOnlyForTheNewt) {
    Display worm = blankScreen();
    Display newt = blankScreen();
    printStatusLines(worm, runAt(0, 1));
    printStatusLines(newt, runAt(0, 3));
    EXPECT_NE(worm.pixels(), newt.pixels());
}

TEST(StatusLines, AttemptLineGrowsWithTheCount) {
    for (float attempts : {1.0f, 9.0f, 10.0f, 100.0f}) {
        Display display = blankScreen();
        printStatusLines(display, runAt(5, 1, attempts));
        // Converted to int first, because std::to_string on a float would give "1.000000".
        const std::string count = std::to_string(static_cast<int>(attempts));
        expectSameRows(display, expectedScreen({{22, 1, "You've had: " + count + " attempt(s)!"}}), 22, 22, count);
        // The cursor must end on the row below the attempt line, whatever the number of digits.
        EXPECT_EQ(display.cursorRow(), 23) << count;
    }
}

TEST(StatusLines, EveryLevelHasATipOnRowOne) {
    for (int level = 0; level < 22; ++level) {
        Display display = blankScreen();
        printStatusLines(display, runAt(static_cast<float>(level)));
        bool painted = false;
        // The first 64 pixels hold eight characters, as many as "Level 1:" takes. Any pixel of
        // colour 2 there counts, so this shows that a tip exists, not what it says.
        for (int x = 0; x < 64 && !painted; ++x) {
            for (int y = 0; y < CellHeight; ++y)
                painted = painted || display.readPixel(static_cast<float>(x), static_cast<float>(y)) == 2;
        }
        EXPECT_TRUE(painted) << "level " << level;
    }
}

}  // namespace
}  // namespace wendle
