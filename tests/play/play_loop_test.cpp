// Whole attempts through playLevel on a scripted host: frame order, repaints, trails,
// outcomes and the frames they fire in.
#include "play/play_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/level_setup.h"
#include "levels/level_test_files.h"
#include "levels/run_state.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/expect_thrown.h"
#include "support/scripted_host.h"

namespace wendle {
namespace {

using testing::joined;
using testing::levelText;
using testing::repeated;

const std::vector<std::string> OpenGrass = repeated("1", 120);

class PlayLoopTest : public ::testing::Test {
protected:
    PlayLoopTest() : platform(host, DataFolder(folder.path())) {
        platform.screen().setScreenMode(ScreenMode::Mode320x200x256);
    }

    // The run controller's level start for `level`, whose file holds `codes`.
    void startLevel(float level, const std::string& file, const std::vector<std::string>& codes) {
        folder.writeLevel(file, levelText(joined(codes, {"6"})));
        run.level = level;
        run.character = 1;
        run.attempts = 1;
        resetForLevel(run);
        platform.screen().clearScreen();
        setUpLevel(platform, run);
    }

    void type(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) host.type(key);
    }

    // Plays until the script runs out; returns the frame in which it ran out.
    int playOutScript() {
        host.endWhenQueueEmpty(true);
        try {
            playLevel(platform, run, log);
        } catch (const ProgramEnd&) {}
        return log.frame;
    }

    int pixel(float x, float y) const { return platform.screen().readPixel(x, y); }

    testing::TempDataFolder folder;
    testing::ScriptedHost host;
    Platform platform;
    RunState run;
    RunLog log;
};

TEST_F(PlayLoopTest, WalkingOntoLavaDiesInTheFrameAfterTheLastKey) {
    startLevel(0, "LVl1.LVL", joined({"1", "1", "2"}, repeated("1", 117)));
    type({"p", "p", "p"});
    EXPECT_EQ(playLevel(platform, run, log), LevelOutcome::Died);
    EXPECT_EQ(log.frame, 4);
    EXPECT_EQ(run.figureX, 109);
    EXPECT_EQ(host.frames(), 3);  // paced once per frame that reached its poll
}

TEST_F(PlayLoopTest, FirstFrameDrawsEverything) {
    startLevel(0, "LVl1.LVL", OpenGrass);
    EXPECT_EQ(playOutScript(), 1);
    EXPECT_EQ(pixel(150, 100), 2);  // tiles
    EXPECT_EQ(pixel(99, 100), 8);   // frame, inner band
    EXPECT_EQ(pixel(92, 100), 15);  // frame, white band
    EXPECT_EQ(pixel(85, 100), 8);   // frame, outer band
    EXPECT_EQ(pixel(100, 52), 5);   // the figure
    EXPECT_EQ(pixel(110, 57), 5);
    EXPECT_EQ(pixel(215, 145), 3);  // the pellet
}

TEST_F(PlayLoopTest, TurningRepaintsAndWipesTheTrail) {
    startLevel(0, "LVl1.LVL", OpenGrass);
    type({"q", "p"});  // turn up: the box stands; turn right: it lies again
    playOutScript();
    // After the repaint of frame 3 the standing box's lower part is gone.
    EXPECT_EQ(pixel(100, 60), 2);
    EXPECT_EQ(pixel(100, 57), 5);
    EXPECT_EQ(run.figureX, 100);
    EXPECT_EQ(run.direction, 1);
}

TEST_F(PlayLoopTest, UnknownKeysDoNotRepaint) {
    startLevel(0, "LVl1.LVL", OpenGrass);
    type({"q", "P"});  // the standing box is drawn, then "P" leaves it as a trail
    playOutScript();
    EXPECT_EQ(pixel(100, 62), 5);
    EXPECT_EQ(run.direction, 2);
}

TEST_F(PlayLoopTest, PelletCoveredByTheRepaintCompletesOneFrameLater) {
    startLevel(0, "LVl1.LVL", OpenGrass);
    run.figureX = 197;
    run.figureY = 142;
    type({"p"});  // to x = 200: the probe (211, 144) is on the pellet's cell
    EXPECT_EQ(playLevel(platform, run, log), LevelOutcome::Completed);
    EXPECT_EQ(log.frame, 3);
}

TEST_F(PlayLoopTest, RacerWinsInFrame851AgainstAFigureThatNeverMoves) {
    startLevel(11, "LVl12.LVL", OpenGrass);
    EXPECT_EQ(playLevel(platform, run, log), LevelOutcome::LostRace);
    EXPECT_EQ(log.frame, 851);
    EXPECT_EQ(run.figureX, 100);
    EXPECT_EQ(run.figureY, 52);
}

TEST_F(PlayLoopTest, ChaserTrailStaysRedUntilARepaint) {
    startLevel(7, "LVl8.LVL", OpenGrass);
    std::vector<std::string> keys(50, "");
    type(keys);
    playOutScript();
    EXPECT_EQ(pixel(160, 115), 4);  // the start box, never repainted
    host.type("q");
    host.type("");
    playOutScript();
    EXPECT_EQ(pixel(160, 115), 2);
}

TEST_F(PlayLoopTest, WaterCarriesTheFigureUntilABorderStopsIt) {
    startLevel(2, "LVl3.LVL", joined({"1", "5", "5", "5", "5", "5", "4"}, repeated("1", 113)));
    type(std::vector<std::string>(700, ""));
    playOutScript();
    const float stopped = run.figureX;
    EXPECT_GE(stopped + 11, 159.5f);
    EXPECT_LT(stopped, 148.5f + 0.18f);
    type(std::vector<std::string>(100, ""));
    playOutScript();
    EXPECT_EQ(run.figureX, stopped);
    EXPECT_EQ(run.figureY, 52);
}

TEST_F(PlayLoopTest, WhiteBandKillsFacingRightButNotFacingUp) {
    startLevel(6, "LVl7.LVL", OpenGrass);
    type(repeated("p", 39));
    EXPECT_EQ(playLevel(platform, run, log), LevelOutcome::Died);
    EXPECT_EQ(run.figureX, 217);
    EXPECT_EQ(pixel(228, 54), 15);

    startLevel(6, "LVl7.LVL", OpenGrass);
    type(repeated("q", 7));
    EXPECT_EQ(playOutScript(), 8);
    EXPECT_EQ(run.figureY, 34);
}

TEST_F(PlayLoopTest, JumpFromLevel18LandsWithoutTestingTheWay) {
    startLevel(18, "LVl18.LVL", joined({"1", "1", "2"}, repeated("1", 117)));
    type({" ", ""});
    EXPECT_EQ(playOutScript(), 3);
    EXPECT_EQ(run.figureX, 125);
}

TEST_F(PlayLoopTest, EscapeEndsTheProgram) {
    startLevel(0, "LVl1.LVL", OpenGrass);
    type({"p", "\x1b", "p"});
    EXPECT_TRUE(testing::endsProgram([&] { playLevel(platform, run, log); }, EndReason::EndProgram, 0));
    EXPECT_EQ(log.frame, 2);
    EXPECT_EQ(run.figureX, 103);
}

TEST_F(PlayLoopTest, MissingLevelFileFailsInTheFirstFrame) {
    startLevel(0, "LVl1.LVL", OpenGrass);
    run.level = 3;  // LVl4.LVL was never written
    EXPECT_THROW(playLevel(platform, run, log), FatalError);
}

}  // namespace
}  // namespace wendle
