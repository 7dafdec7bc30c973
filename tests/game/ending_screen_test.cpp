// The completion ending's page: its lines, their colours and the music that ends it.
#include "game/ending_screen.h"

#include "game_rig.h"

namespace wendle::testing {
namespace {

// Each printed line: its text begins with the heading and stands in the colour.
struct ExpectedLine {
    // Only the start of a line is fixed here; the names after it may change freely. An empty
    // heading matches any text, so for those rows the table settles the colour alone.
    const char* heading;
    int colour;
};

// The order is that of EndingLines: entry 0 is screen row 1, and the tests index both tables with
// row - 1. A line added to one needs its entry at the same place in the other.
constexpr ExpectedLine NormalRunLines[] = {
    {"CONGRATS! You Completed The Entire Game!", 4},
    {"Now Try Super Hard Mode!!", 4},
    {"=========================================", 4},
    {"", 4},
    {"Game, Level, Character, and Graphics Design = ", 15},
    {"Wendle's Name Design = ", 6},
    {"Music and Programming = ", 9},
    {"Game Testing = ", 2},
    {"", 2},
    {"Story & Sprites = ", 5},
    {"Additional Music, Subs & Idea For Grid Engine= ", 15},
    {"Supplys = ", 8},
    {"Special Thanks to = ", 4},
    {"", 4},
    {"", 4},
    {"& All You Players! ", 3},
    {"", 3},
    {"It's Not Cool To Eat Slug Pelets Kids!", 3},
};

class EndingScreen : public ::testing::Test {
protected:
    EndingScreen() : platform(host, DataFolder(data.path())) {}

    // showEnding ends by throwing ProgramEnd. Catching it here hands the reason to the test and
    // leaves the platform alive, so its screen and music can still be read.
    ProgramEnd show(float difficulty) {
        try {
            showEnding(platform, difficulty);
        } catch (const ProgramEnd& end) {
            return end;
        }
    }

    // data and host stand before platform because members are built in this order and platform's
    // constructor uses both.
    TempDataFolder data;
    ScriptedHost host;
    Platform platform;
};

TEST_F(EndingScreen, NormalRunShowsEveryLineInItsColour) {
    EXPECT_EQ(show(1).reason, EndReason::EndProgram);
    const ScreenShot shot = shoot(platform.screen());
    ASSERT_EQ(shot.mode, ScreenMode::Mode640x480x16);
    int row = 1;
    for (const ExpectedLine& line : NormalRunLines) {
        const std::string_view text = EndingLines[static_cast<std::size_t>(row - 1)].text;
        EXPECT_TRUE(text.starts_with(line.heading)) << text;
        EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x480x16, row, 1, text, line.colour)) << "row " << row;
        ++row;
    }
    // After 18 lines row is 19: the cursor stands at the start of the row below the last line, so
    // nothing more was printed.
    EXPECT_EQ(shot.row, row);
    EXPECT_EQ(shot.column, 1);
}

TEST_F(EndingScreen, UltraHardRunLeavesOutTheSuperHardLine) {
    show(2);
    const ScreenShot shot = shoot(platform.screen());
    // Without the second line everything below moves up one row: the rule from 3 to 2, the last
    // line from 18 to 17, the cursor from 19 to 18.
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x480x16, 2, 1, std::string(41, '='), 4));
    EXPECT_TRUE(showsText(shot, ScreenMode::Mode640x480x16, 17, 1, "It's Not Cool To Eat Slug Pelets Kids!", 3));
    EXPECT_EQ(shot.row, 18);
}

TEST_F(EndingScreen, CreditLinesFitAndNameSomebodyAfterTheirHeadings) {
    for (const EndingLine& line : EndingLines) EXPECT_LE(line.text.size(), EndingLineLimit) << line.text;
    // Headings with a name after them end their line with "." or carry more text.
    constexpr int NamedRows[] = {5, 6, 7, 8, 10, 11, 12, 13};
    for (int row : NamedRows) {
        const std::string_view text = EndingLines[static_cast<std::size_t>(row - 1)].text;
        // "Game Testing = " has 15 characters, so its line needs at least 18 to pass; a heading
        // left bare, or with only a full stop, fails.
        EXPECT_GT(text.size(), std::string_view(NormalRunLines[row - 1].heading).size() + 2) << text;
    }
    EXPECT_TRUE(EndingLines[4].text.ends_with("."));
    EXPECT_TRUE(EndingLines[5].text.ends_with("."));
    EXPECT_TRUE(EndingLines[7].text.ends_with(","));
    EXPECT_TRUE(EndingLines[8].text.ends_with("."));
    EXPECT_TRUE(EndingLines[12].text.ends_with(","));
    EXPECT_TRUE(EndingLines[13].text.ends_with(","));
}

// One A alone would leave octave 2, so 0 shows that the second pair was played too.
TEST_F(EndingScreen, PlaysBothPairsSoTheOctaveEndsFourBelowFour) {
    show(1);
    // "O4", then A and B twice: each A leaves the octave two lower.
    EXPECT_EQ(platform.music().settings().octave, 0);
    EXPECT_EQ(platform.music().settings().tempo, 255);
}

}  // namespace
}  // namespace wendle::testing
