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

constexpr float ParkedChaser = 100000000;
constexpr float ParkedRacer = -100000000;

struct SetupCase {
    float level;
    const char* file;
    BackdropKind backdrop;
    int colour;
    float figureX, direction, chaserX, chaserY, racerX, racerY, laserTimer;
};

using enum BackdropKind;
constexpr float C = ParkedChaser;
constexpr float R = ParkedRacer;

const std::vector<SetupCase> SetupCases{
    {0, "c:\\old\\LVl1.LVL", SquareSpecks, 15, 100, 1, C, C, R, R, 0},
    {1, "c:\\old\\LVl11.LVL", CircleSpecks, 9, 100, 1, C, C, R, R, 0},
    {2, "c:\\old\\LVl3.LVL", SquareSpecks, 2, 100, 1, C, C, R, R, 0},
    {3, "c:\\old\\LVl4.LVL", SquareSpecks, 5, 100, 1, C, C, R, R, 0},
    {4, "c:\\old\\LVl5.LVL", CircleSpecks, 1, 110, 3, C, C, R, R, 0},
    {5, "c:\\old\\LVl6.LVL", SquareSpecks, 4, 100, 3, C, C, R, R, 0},
    {6, "c:\\old\\LVl7.LVL", SquareSpecks, 7, 100, 1, C, C, R, R, 0},
    {7, "c:\\old\\LVl8.LVL", CircleSpecks, 15, 100, 1, 150, 105, R, R, 0},
    {8, "c:\\old\\LVl11.LVL", SquareSpecks, 3, 100, 1, 150, 105, R, R, 0},
    {9, "c:\\old\\LVl5.LVL", SquareSpecks, 13, 100, 1, 150, 105, R, R, 0},
    {10, "c:\\old\\LVl3.LVL", CircleSpecks, 3, 100, 1, 150, 105, R, R, 0},
    {11, "c:\\old\\LVl12.LVL", SquareSpecks, 6, 100, 3, C, C, 130, 55, 0},
    {12, "c:\\old\\LVl5.LVL", SquareSpecks, 3, 100, 1, C, C, 130, 55, 0},
    {13, "c:\\old\\LVl8.LVL", SquareSpecks, 13, 100, 1, C, C, R, R, 1000},
    {14, "c:\\old\\LVl8.LVL", CircleSpecks, 3, 100, 1, C, C, R, R, 1000},
    {15, "c:\\old\\LVl11.LVL", SquareSpecks, 6, 100, 1, C, C, 130, 55, 0},
    {16, "c:\\old\\LVl16.LVL", CircleSpecks, 5, 100, 1, C, C, R, R, 0},
    {17, "c:\\old\\LVl17.LVL", SquareSpecks, 3, 100, 1, C, C, R, R, 0},
    {18, "c:\\old\\LVl18.LVL", SquareSpecks, 15, 100, 1, C, C, R, R, 0},
    {19, "c:\\old\\LVl19.LVL", CircleSpecks, 1, 100, 1, C, C, R, R, 0},
    {20, "c:\\old\\LVl20.LVL", SquareSpecks, 15, 100, 1, C, C, R, R, 0},
    {21, "c:\\old\\LVl20.LVL", CircleSpecks, 9, 100, 1, C, C, R, R, 0},
};

class LevelSetupTest : public ::testing::Test {
protected:
    LevelSetupTest() : platform(host, DataFolder(".")) { platform.screen().setScreenMode(ScreenMode::Mode320x200x256); }

    // The run controller's level start, then the setup.
    RunState startLevel(float level, RunState run = {}) {
        run.level = level;
        run.figureX = 100;
        run.figureY = 52;
        run.direction = 1;
        run.chaserX = run.chaserY = ParkedChaser;
        run.racerX = run.racerY = ParkedRacer;
        platform.screen().clearScreen();
        setUpLevel(platform, run);
        return run;
    }

    std::set<int> coloursOnScreen() const {
        const auto& pixels = platform.screen().pixels();
        return {pixels.begin(), pixels.end()};
    }

    testing::ScriptedHost host;
    Platform platform;
};

TEST_F(LevelSetupTest, EveryLevelGetsItsFileAndStartValues) {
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
        EXPECT_EQ(run.pelletX, 210) << "level " << c.level;
        EXPECT_EQ(run.pelletY, 140) << "level " << c.level;
        EXPECT_EQ(coloursOnScreen(), (std::set<int>{0, c.colour})) << "level " << c.level;
    }
}

TEST_F(LevelSetupTest, RetryStartsFromTheSameValuesWithNewSpecks) {
    RunState played = startLevel(11);
    const std::vector<PaletteIndex> firstBackdrop = platform.screen().pixels();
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
    EXPECT_EQ(retry.laserTimer, 0);
    EXPECT_NE(platform.screen().pixels(), firstBackdrop);
}

TEST_F(LevelSetupTest, SetupKeepsWhatTheRunOwns) {
    RunState run;
    run.character = 3;
    run.difficulty = 2;
    run.attempts = 7;
    run = startLevel(13, run);
    EXPECT_EQ(run.character, 3);
    EXPECT_EQ(run.difficulty, 2);
    EXPECT_EQ(run.attempts, 7);
    EXPECT_EQ(run.level, 13);
}

TEST(LevelCatalogue, HasNoEntryOutsideTheLevels) {
    for (float level : {-1.0f, 22.0f, 2.5f, 1e9f}) {
        EXPECT_THROW(levelFileName(level), FatalError) << level;
    }
}

}  // namespace
}  // namespace wendle
