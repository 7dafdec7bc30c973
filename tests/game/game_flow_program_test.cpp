// The real program, headless on demos: the title, its exits, picture errors and a whole run's end.
#include "game_rig.h"

namespace wendle::testing {
namespace {

// The folder goes in front of the other arguments: {"--warp", "21"} becomes --data, folder,
// --warp, 21. The vector is taken by value, so the caller's list is not changed.
std::vector<std::string> withData(const std::string& folder, std::vector<std::string> more = {}) {
    more.insert(more.begin(), {"--data", folder});
    return more;
}

// For a title reached before any level, as the menu digit must be white. A wrong size leaves this
// helper before any pixel is read, but the calling test goes on.
void expectTitle(const WendleRun& run) {
    ASSERT_EQ(run.width, 320);
    ASSERT_EQ(run.height, 200);
    for (const auto& speck : {std::pair{225, 106}, std::pair{185, 57}, std::pair{96, 154}}) {
        EXPECT_EQ(run.pixel(speck.first, speck.second), 15);
    }
    // Two green lines meet at (100, 150): one runs right to x = 200, the other up to y = 100.
    for (int x = 100; x <= 200; ++x) EXPECT_EQ(run.pixel(x, 150), 2) << x;
    for (int y = 100; y <= 150; ++y) EXPECT_EQ(run.pixel(100, y), 2) << y;
    // "1" of "1) Play" in the cell from (104, 104): white glyph on a black cell.
    int white = 0, black = 0;
    for (int y = 104; y < 112; ++y) {
        for (int x = 104; x < 112; ++x) {
            white += run.pixel(x, y) == 15;
            black += run.pixel(x, y) == 0;
        }
    }
    EXPECT_GT(white, 0);
    // The cell has 8 by 8 pixels, so a sum of 64 means that no third colour shows through behind
    // the digit.
    EXPECT_EQ(white + black, 64);
}

TEST(GameFlowProgram, FourEndsOnTheTitle) {
    const WendleRun run = runWendle("4", withData(gameFixture("blank_title")));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(run.state["mode"], "320x200x256");
    expectTitle(run);
}

TEST(GameFlowProgram, EmptyPollsEndAsADemoOnTheSameScreen) {
    const WendleRun exits = runWendle("4", withData(gameFixture("blank_title")));
    // None of these keys leaves the title. The script running out ends the run as a demo with
    // status 0, and the whole screen must equal that of the run ended by 4.
    const WendleRun idles = runWendle(". 5 a A <up> .20", withData(gameFixture("blank_title")));
    EXPECT_EQ(idles.status, 0) << idles.errors;
    EXPECT_EQ(idles.state["ended"], "demo");
    EXPECT_EQ(idles.screen, exits.screen);
}

TEST(GameFlowProgram, PictureErrorsAreFatal) {
    const WendleRun cut = runWendle("4", withData(fixturePath("pictures/no_end_marker")));
    // The key 4 on a title ends with status 0, so status 1 shows that the picture error stopped
    // the program first.
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.state["ended"], "fatalError");
    EXPECT_EQ(cut.state["fatalError"], "Input past end of file");

    TempDataFolder empty;
    const WendleRun missing = runWendle("4", withData(empty.path().string()));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.state["fatalError"], "File not found");
}

TEST(GameFlowProgram, OneBlackPixelPicture) {
    const WendleRun run = runWendle("4", withData(fixturePath("pictures/one_black_pixel")));
    EXPECT_EQ(run.status, 0) << run.errors;
    // The picture's own pixel is in the corner, away from all that expectTitle looks at, so both
    // can be checked on one screen.
    EXPECT_EQ(run.pixel(0, 0), 0);
    expectTitle(run);
}

TEST(GameFlowProgram, CompletingLevelTwentyOneShowsTheEndingAndEnds) {
    // After the three menu answers this is the walk of typeRouteToPellet in the run controller
    // tests: 30 times a, then 34 times p.
    const WendleRun run = runWendle("1 1 n a*30 p*34 .5", withData(gameFixture("open_road"), {"--warp", "21"}));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(run.state["mode"], "640x480x16");
    // Completing the level has already moved the run on to 22, while the event below keeps 21, the
    // level it happened on.
    EXPECT_EQ(run.state["run"]["level"], 22);
    ASSERT_EQ(run.state["events"].size(), 1u);
    EXPECT_EQ(run.state["events"][0]["outcome"], "Completed");
    EXPECT_EQ(run.state["events"][0]["level"], 21);
    EXPECT_EQ(run.width, 640);
    EXPECT_EQ(run.height, 480);
    // The red title line: some red on row 1, none of the white of the later lines.
    int red = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 640; ++x) red += run.pixel(x, y) == 4;
    }
    EXPECT_GT(red, 0);
}

TEST(GameFlowProgram, UltraHardDeathReturnsToATitleWithGreenMenu) {
    // The first three keys start an ultra hard run and the last is for the title. Had the death
    // led to a retry, 4 would not have ended the program.
    const WendleRun run = runWendle("1 1 y p p p 4", withData(gameFixture("lava_ahead")));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(run.state["run"]["attempts"], 2);
    // The menu is green here, not white as on the first title, which is why expectTitle is not
    // used.
    EXPECT_EQ(run.state["text"]["colour"], 2);
}

}  // namespace
}  // namespace wendle::testing
