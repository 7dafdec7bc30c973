// The play side of the real program, run headless on demos over fixture level files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "levels/level_test_files.h"
#include "support/run_wendle.h"

namespace wendle {
namespace {

using testing::fixturePath;
using testing::runWendle;
using testing::WendleRun;

// Menu option 1, the fat worm, normal difficulty; then the play keys.
constexpr const char* StartRun = "1 1 n ";

// The keys follow the three that pass the menu, so the first of them is the first poll in play.
// Each call is a separate run of the program from its start.
WendleRun play(const std::string& keys, int level, const std::string& data = "levels/play") {
    return runWendle(StartRun + keys, {"--data", fixturePath(data), "--warp", std::to_string(level)});
}

// Read as float, the type the state's numbers are written from, so values can be compared exactly.
float field(const WendleRun& run, const char* name) { return run.state["run"][name].get<float>(); }

TEST(WholeProgramPlay, RacerWinsInFrame851AndTheRetryStartsAfresh) {
    // 851 idle polls end the program while it shows frame 852, one past the loss, so the fields
    // checked below belong to the second attempt.
    const WendleRun run = play(".851", 11);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.state["events"].size(), 1u);
    EXPECT_EQ(run.state["events"][0]["outcome"], "LostRace");
    EXPECT_EQ(run.state["events"][0]["frame"], 851);
    EXPECT_EQ(run.state["run"]["attempts"], 2);
    EXPECT_LT(field(run, "racerX"), 131);
    EXPECT_LT(field(run, "racerY"), 56);
    EXPECT_EQ(field(run, "figureX"), 100);
    EXPECT_EQ(field(run, "direction"), 3);
}

TEST(WholeProgramPlay, LevelSixteensLaserCycles) {
    struct Shot {
        std::string keys;
        int colour;
    };
    // The program ends at the first poll without a demo token, so ".N" shows frame N + 1.
    const std::vector<Shot> shots{{"", 4},     {".1", 2},   {".159", 2}, {".159 q", 8},
                                  {".161", 4}, {".200", 4}, {".201", 2}};
    // Frame 1 shows colour 4 and frame 2 colour 2; ".200" and ".201" show frames 201 and 202 with
    // the same two colours, so the cycle is back at its start after 200 frames. In between, ".159
    // q" shows frame 161 with colour 8 and ".161" frame 162 with colour 4.
    for (const Shot& shot : shots) {
        const WendleRun run = play(shot.keys, 16);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.pixel(155, 125), shot.colour) << "'" << shot.keys << "'";
        // The figure must outlive every shot, or the pixel would come from a new attempt.
        EXPECT_TRUE(run.state["events"].empty()) << "'" << shot.keys << "'";
    }
}

TEST(WholeProgramPlay, FigureWalkedOntoLavaDies) {
    const WendleRun run = play("p p p .", 0);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.state["events"].size(), 1u);
    EXPECT_EQ(run.state["events"][0]["outcome"], "Died");
    // The three steps take frames 1 to 3, and the death is recorded in the frame after them;
    // without the final idle poll that frame would not be played through.
    EXPECT_EQ(run.state["events"][0]["frame"], 4);
    EXPECT_EQ(run.state["run"]["attempts"], 2);
}

TEST(WholeProgramPlay, WhiteBandKillsFacingRightButNotFacingUp) {
    const WendleRun right = play("p*39", 6);
    ASSERT_EQ(right.status, 0) << right.errors;
    ASSERT_EQ(right.state["events"].size(), 1u);
    EXPECT_EQ(right.state["events"][0]["outcome"], "Died");
    // 39 steps, then the death one frame later, as with the lava.
    EXPECT_EQ(right.state["events"][0]["frame"], 40);

    // The idle polls after the seven steps give a late death time to show.
    const WendleRun up = play("q*7 .5", 6);
    ASSERT_EQ(up.status, 0) << up.errors;
    EXPECT_TRUE(up.state["events"].empty());
    EXPECT_EQ(field(up, "figureY"), 34);
}

TEST(WholeProgramPlay, WaterCarriesTheFigureToTheBorder) {
    const WendleRun early = play(".100", 2);
    ASSERT_EQ(early.status, 0) << early.errors;
    // 100 frames at 0.09 each carry the figure from 100 to 109; the 0.01 allows for the rounding
    // of a hundred float additions.
    EXPECT_GT(field(early, "figureX"), 100 + 100 * 0.09f - 0.01f);

    const WendleRun stopped = play(".700", 2);
    const WendleRun later = play(".900", 2);
    // 11 is added to reach the figure's far side, so it must stand at 148.5 or beyond. The next
    // line allows less than two steps of 0.09 past that. The 48.5 from the start takes about 539
    // frames, so frame 700 is well after the stop.
    EXPECT_GE(field(stopped, "figureX") + 11, 159.5f);
    EXPECT_LT(field(stopped, "figureX"), 148.5f + 0.18f);
    // Exact equality: 200 more frames must not move the figure at all.
    EXPECT_EQ(field(later, "figureX"), field(stopped, "figureX"));
    EXPECT_TRUE(later.state["events"].empty());
}

TEST(WholeProgramPlay, EscapeEndsTheProgram) {
    const WendleRun run = play("p <esc> p", 0);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["ended"], "endProgram");
    // One step moves the figure 3 to the right, from 100 to 103; a second step played after Escape
    // would give 106.
    EXPECT_EQ(field(run, "figureX"), 103);
}

struct BadFileCase {
    const char* data;
    int level;
    const char* message;
};

TEST(WholeProgramPlay, BadLevelFilesEndThroughFatalError) {
    const std::vector<BadFileCase> cases{
        {"levels/bad", 0, "Input past end of file"},  // no end code
        {"levels/bad", 1, "Input past end of file"},  // binary garbage without an end code item
        {"levels/bad", 2, "File not found"},
        {"levels/bad", 3, "Input past end of file"},  // codes run together by line feeds
        {"levels/no_level_folder", 0, "Path not found"},
    };
    for (const BadFileCase& c : cases) {
        const WendleRun run = play(". .", c.level, c.data);
        // A fatal error gives exit status 1 but still writes the state, which is where the message
        // is read from.
        EXPECT_EQ(run.status, 1) << c.data << " " << c.level << ": " << run.errors;
        EXPECT_EQ(run.state["ended"], "fatalError") << c.data << " " << c.level;
        EXPECT_EQ(run.state["fatalError"], c.message) << c.data << " " << c.level;
    }
}

// The screen shows the game's own text; standard error also names what the host looked for.
TEST(WholeProgramPlay, MissingDataIsNamedOnStandardError) {
    const std::string missing = fixturePath("levels/no_such_folder");
    const WendleRun noData = runWendle(". .", {"--data", missing});
    EXPECT_NE(noData.errors.find("Path not found (opening wendle.PED): no folder " + missing), std::string::npos)
        << noData.errors;
    // This folder gets past the opening of wendle.PED and fails later, at the levels' own
    // subfolder, so the message names a different path.
    const WendleRun noLevels = play(". .", 0, "levels/no_level_folder");
    EXPECT_NE(noLevels.errors.find(": no folder " + fixturePath("levels/no_level_folder") + "/old"), std::string::npos)
        << noLevels.errors;
}

TEST(WholeProgramPlay, HugeLevelFileIsPaintedToItsEnd) {
    testing::TempDataFolder folder;
    // The program opens this file before any level, so a folder without it would end in a fatal
    // error too early.
    std::filesystem::copy_file(fixturePath("levels/play/wendle.PED"), folder.path() / "wendle.PED");
    // 100000 rows of twelve codes, then the end code.
    folder.writeLevel("LVl1.LVL", testing::levelText(testing::repeated("1", 12 * 100000)) + "6\r\n");
    const WendleRun run = runWendle(std::string(StartRun) + ".2", {"--data", folder.path().string(), "--warp", "0"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["ended"], "demo");
    // Each row moves tileY down by 10, so 50 becomes 1000050, a whole number a float still holds
    // exactly. Stopping short anywhere would leave a smaller value.
    EXPECT_EQ(field(run, "tileY"), 50 + 10 * 100000);
    EXPECT_EQ(run.pixel(150, 100), 2);
}

}  // namespace
}  // namespace wendle
