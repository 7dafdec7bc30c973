// The catalogue's files and backdrops, and the start values the setup writes per level.
#include "levels/level_setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/level_catalogue.h"
#include "levels/run_state.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/scripted_host.h"

namespace wendle {
namespace {

// Both parking places lie far outside the 320 x 200 screen, on opposite sides. The numbers are
// exact as floats, so comparing them with EXPECT_EQ works.
constexpr float ParkedChaser = 100000000;
constexpr float ParkedRacer = -100000000;

// The start values a level does not set itself are the run controller's.
struct SetupCase {
    float level = 0;
    const char* file = "";
    BackdropKind backdrop = BackdropKind::SquareSpecks;
    int colour = 0;
    // From here on the defaults are what a level leaves unchanged, so a row names only what its
    // level sets. They must agree with the values startLevel writes. Rows use designated
    // initialisers, which have to follow the order of these fields.
    float figureX = 100;
    float direction = 1;
    float chaserX = ParkedChaser;
    float chaserY = ParkedChaser;
    float racerX = ParkedRacer;
    float racerY = ParkedRacer;
    float laserTimer = 0;
};

using enum BackdropKind;

// Levels share files: 2 and 10 both read LVl3.LVL and differ in backdrop, colour and chaser. A
// file name therefore doesn't identify a level, and its number needn't match. No colour is 0, as
// the screen check below tells specks from the cleared background by colour.
const std::vector<SetupCase> SetupCases{
    {.level = 0, .file = "c:\\old\\LVl1.LVL", .backdrop = SquareSpecks, .colour = 15},
    {.level = 1, .file = "c:\\old\\LVl11.LVL", .backdrop = CircleSpecks, .colour = 9},
    {.level = 2, .file = "c:\\old\\LVl3.LVL", .backdrop = SquareSpecks, .colour = 2},
    {.level = 3, .file = "c:\\old\\LVl4.LVL", .backdrop = SquareSpecks, .colour = 5},
    {.level = 4, .file = "c:\\old\\LVl5.LVL", .backdrop = CircleSpecks, .colour = 1, .figureX = 110, .direction = 3},
    {.level = 5, .file = "c:\\old\\LVl6.LVL", .backdrop = SquareSpecks, .colour = 4, .direction = 3},
    {.level = 6, .file = "c:\\old\\LVl7.LVL", .backdrop = SquareSpecks, .colour = 7},
    {.level = 7, .file = "c:\\old\\LVl8.LVL", .backdrop = CircleSpecks, .colour = 15, .chaserX = 150, .chaserY = 105},
    {.level = 8, .file = "c:\\old\\LVl11.LVL", .backdrop = SquareSpecks, .colour = 3, .chaserX = 150, .chaserY = 105},
    {.level = 9, .file = "c:\\old\\LVl5.LVL", .backdrop = SquareSpecks, .colour = 13, .chaserX = 150, .chaserY = 105},
    {.level = 10, .file = "c:\\old\\LVl3.LVL", .backdrop = CircleSpecks, .colour = 3, .chaserX = 150, .chaserY = 105},
    {.level = 11,
     .file = "c:\\old\\LVl12.LVL",
     .backdrop = SquareSpecks,
     .colour = 6,
     .direction = 3,
     .racerX = 130,
     .racerY = 55},
    {.level = 12, .file = "c:\\old\\LVl5.LVL", .backdrop = SquareSpecks, .colour = 3, .racerX = 130, .racerY = 55},
    {.level = 13, .file = "c:\\old\\LVl8.LVL", .backdrop = SquareSpecks, .colour = 13, .laserTimer = 1000},
    {.level = 14, .file = "c:\\old\\LVl8.LVL", .backdrop = CircleSpecks, .colour = 3, .laserTimer = 1000},
    {.level = 15, .file = "c:\\old\\LVl11.LVL", .backdrop = SquareSpecks, .colour = 6, .racerX = 130, .racerY = 55},
    {.level = 16, .file = "c:\\old\\LVl16.LVL", .backdrop = CircleSpecks, .colour = 5},
    {.level = 17, .file = "c:\\old\\LVl17.LVL", .backdrop = SquareSpecks, .colour = 3},
    {.level = 18, .file = "c:\\old\\LVl18.LVL", .backdrop = SquareSpecks, .colour = 15},
    {.level = 19, .file = "c:\\old\\LVl19.LVL", .backdrop = CircleSpecks, .colour = 1},
    {.level = 20, .file = "c:\\old\\LVl20.LVL", .backdrop = SquareSpecks, .colour = 15},
    {.level = 21, .file = "c:\\old\\LVl20.LVL", .backdrop = CircleSpecks, .colour = 9},
};

class LevelSetupTest : public ::testing::Test {
protected:
    // The platform is built on the host, so host must stay declared before it: members are
    // initialised in declaration order, whatever this list says.
    LevelSetupTest() : platform(host, DataFolder(".")) { platform.screen().setScreenMode(ScreenMode::Mode320x200x256); }

    // The run controller's level start, then the setup.
    RunState startLevel(float level, RunState run = {}) {
        // The run comes in by value, so the caller's copy stays as it was. Fields not written
        // here, such as laserTimer and attempts, reach setUpLevel with the caller's values; that
        // lets tests see which ones the setup resets.
        run.level = level;
        run.figureX = 100;
        run.figureY = 52;
        run.direction = 1;
        run.chaserX = run.chaserY = ParkedChaser;
        run.racerX = run.racerY = ParkedRacer;
        // Must come before the setup, or specks of the previous level would stay on the screen and
        // mix with the new backdrop.
        platform.screen().clearScreen();
        setUpLevel(platform, run);
        return run;
    }

    // Gathers the distinct palette indices of the whole screen, so one stray pixel in another
    // colour is enough to change the result.
    std::set<int> coloursOnScreen() const {
        const auto& pixels = platform.screen().pixels();
        return {pixels.begin(), pixels.end()};
    }

    testing::ScriptedHost host;
    Platform platform;
};

TEST_F(LevelSetupTest, EveryLevelGetsItsFileAndStartValues) {
    // A level added to the catalogue without a row here fails at once instead of going untested.
    ASSERT_EQ(SetupCases.size(), static_cast<std::size_t>(LevelCount));
    for (const SetupCase& c : SetupCases) {
        const RunState run = startLevel(c.level);
        EXPECT_EQ(levelFileName(c.level), c.file) << "level " << c.level;
        EXPECT_EQ(levelEntry(c.level).backdrop, c.backdrop) << "level " << c.level;
        EXPECT_EQ(run.figureX, c.figureX) << "level " << c.level;
        EXPECT_EQ(run.figureY, 52) << "level " << c.level;
        EXPECT_EQ(run.direction, c.direction) << "level " << c.level;
        EXPECT_EQ(run.chaserX, c.chaserX) << "level " << c.level;
        EXPECT_EQ(run.chaserY, c.chaserY) << "level " << c.level;
        EXPECT_EQ(run.racerX, c.racerX) << "level " << c.level;
        EXPECT_EQ(run.racerY, c.racerY) << "level " << c.level;
        EXPECT_EQ(run.laserTimer, c.laserTimer) << "level " << c.level;
        // The same pellet position holds for each level, so it has no column in the table.
        // startLevel doesn't write it either.
        EXPECT_EQ(run.pelletX, 210) << "level " << c.level;
        EXPECT_EQ(run.pelletY, 140) << "level " << c.level;
        // The set must hold exactly two colours: some background has to stay visible, at least one
        // speck has to be drawn, and nothing else may appear.
        EXPECT_EQ(coloursOnScreen(), (std::set<int>{0, c.colour})) << "level " << c.level;
    }
}

TEST_F(LevelSetupTest, RetryStartsFromTheSameValuesWithNewSpecks) {
    RunState played = startLevel(11);
    // A copy, since the second start repaints the same screen.
    const std::vector<PaletteIndex> firstBackdrop = platform.screen().pixels();
    // Level 11 sets direction and racer itself, so these values differ from both the parked ones
    // and the level's own.
    played.figureX = 180;
    played.direction = 1;
    played.racerX = 200;
    played.racerY = 141;
    played.laserTimer = 35;
    const RunState retry = startLevel(11, played);
    EXPECT_EQ(retry.racerX, 130);
    EXPECT_EQ(retry.racerY, 55);
    EXPECT_EQ(retry.figureX, 100);
    EXPECT_EQ(retry.direction, 3);
    // startLevel passes the 35 on untouched, so the zero can only come from setUpLevel. Level 11
    // has no laser time of its own.
    EXPECT_EQ(retry.laserTimer, 0);
    // The specks must land elsewhere on a retry; equal screens would mean that the backdrop
    // repeats.
    EXPECT_NE(platform.screen().pixels(), firstBackdrop);
}

TEST_F(LevelSetupTest, SetupKeepsWhatTheRunOwns) {
    RunState run;
    run.character = 3;
    run.difficulty = 2;
    run.attempts = 7;
    // Level 13 also sets a laser time, so the setup does write to this run while the three values
    // have to survive it.
    run = startLevel(13, run);
    EXPECT_EQ(run.character, 3);
    EXPECT_EQ(run.difficulty, 2);
    EXPECT_EQ(run.attempts, 7);
    EXPECT_EQ(run.level, 13);
}

TEST(LevelCatalogue, HasNoEntryOutsideTheLevels) {
    // Levels are floats, so a fraction can arrive: 2.5 is refused, not rounded to a neighbour. 22
    // is the first number after the last level.
    for (float level : {-1.0f, 22.0f, 2.5f, 1e9f}) {
        EXPECT_THROW(levelFileName(level), FatalError) << level;
    }
}

}  // namespace
}  // namespace wendle
