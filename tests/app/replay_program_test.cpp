// The replay viewer as the program runs it headless: --replay and --seek, the state's
// replay object, and the values it refuses.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_wendle.h"
#include "support/shipped_demo.h"

namespace wendle {
namespace {

using testing::BadCommandLine;
using testing::runWendle;
using testing::runWendleReplay;
using testing::shippedDemo;
using testing::shippedDemoPath;

const std::vector<std::string> LevelThree{"--warp", "3"};
constexpr int LevelThreeFrames = 1008;  // its demo completes the level in this frame
// Below the virtual time a frame ends at, by less than any wait of the game lasts: a
// plain run with that time limit ends at that frame's end.
constexpr double JustBefore = 1e-7;

// The play loop's frames end on the virtual clock: the plain run's --time-limit stops it
// there. (The frame an outcome fires in is compared in-process, replay_viewer_test.cpp.)
TEST(ReplayProgram, ASeekShowsThePictureOfAPlainRunEndingAtThatFrame) {
    for (const int frame : {1, 250, 777, LevelThreeFrames - 1}) {
        std::vector<std::string> args = LevelThree;
        args.insert(args.end(), {"--seek", std::to_string(frame)});
        const auto viewed = runWendleReplay(shippedDemoPath("level03.demo"), args);
        ASSERT_EQ(viewed.status, 0) << viewed.errors;
        std::ostringstream limit;
        limit.precision(17);
        limit << viewed.state["virtualSeconds"].get<double>() - JustBefore;
        std::vector<std::string> plainArgs = LevelThree;
        plainArgs.insert(plainArgs.end(), {"--time-limit", limit.str()});
        const auto plain = runWendle(shippedDemo("level03.demo"), plainArgs);
        ASSERT_EQ(plain.status, 0) << plain.errors;
        EXPECT_EQ(plain.state["ended"], "limit");
        EXPECT_EQ(plain.state["frame"], viewed.state["frame"]) << frame;
        EXPECT_TRUE(viewed.screen == plain.screen) << "frame " << frame;
        EXPECT_EQ(viewed.state["replay"], (nlohmann::json{{"frame", frame}, {"paused", true}, {"speed", 1}}));
        EXPECT_FALSE(plain.state.contains("replay"));
    }
}

TEST(ReplayProgram, ARunLinksCompletionFrameIsThatFrameOfItsReplay) {
    std::vector<std::string> args = LevelThree;
    args.push_back("--run-links");
    const auto played = runWendle(shippedDemo("level03.demo"), args);
    ASSERT_TRUE(played.state["run_link"].is_string()) << played.errors;
    const auto viewed = runWendleReplay(played.state["run_link"], {"--seek", "end"});
    ASSERT_EQ(viewed.status, 0) << viewed.errors;
    EXPECT_EQ(viewed.state["replay"]["frame"], LevelThreeFrames);
    ASSERT_EQ(viewed.state["events"].size(), 1u);
    EXPECT_EQ(viewed.state["events"][0]["frame"], LevelThreeFrames);
    EXPECT_EQ(viewed.state["events"][0]["outcome"], "Completed");
}

struct BadReplay {
    std::string name;
    std::vector<std::string> args;
    std::string says;  // in the message
};

class ReplayProgramRefuses : public ::testing::TestWithParam<BadReplay> {};

TEST_P(ReplayProgramRefuses, WithAClearMessageAndStatus2) {
    const BadReplay& bad = GetParam();
    const std::string demo = shippedDemoPath("level03.demo");
    std::vector<std::string> args;
    const std::string empty = ::testing::TempDir() + "replay_empty.demo";
    std::ofstream(empty) << "# nothing but the title\n";
    for (const std::string& arg : bad.args) args.push_back(arg == "DEMO" ? demo : arg == "EMPTY" ? empty : arg);
    const auto run = runWendleReplay(args.front(), std::vector<std::string>(args.begin() + 1, args.end()));
    EXPECT_EQ(run.status, BadCommandLine);
    EXPECT_NE(run.errors.find(bad.says), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplayProgramRefuses,
    ::testing::Values(BadReplay{"SeekZero", {"DEMO", "--seek", "0"}, "--seek: Value 0 is not a frame from 1"},
                      BadReplay{"SeekNegative", {"DEMO", "--seek", "-5"}, "is not a frame from 1"},
                      BadReplay{"SeekWords", {"DEMO", "--seek", "start"}, "Value start is not a frame"},
                      BadReplay{"SeekHex", {"DEMO", "--seek", "0x10"}, "Value 0x10 is not a frame"},
                      // The demo's last frame is the next level's first.
                      BadReplay{"SeekPastTheEnd",
                                {"DEMO", "--warp", "3", "--seek", "1010"},
                                "--seek 1010 is past the replay's last frame, 1009"},
                      BadReplay{"NoSuchFileOrCode", {"no-such.demo"}, "share code refused"},
                      BadReplay{"BrokenRunCode", {"R1.AAAA"}, "run code refused"},
                      BadReplay{"BrokenLink", {"https://wendle.example.org/?run=R1.zz"}, "run code refused"},
                      BadReplay{"WithADemo", {"DEMO", "--demo", "DEMO"}, "excludes"},
                      BadReplay{"ADemoWithNoPlay", {"EMPTY"}, "the replay has no play frame to show"}),
    [](const auto& info) { return info.param.name; });

TEST(ReplayProgram, SeekWantsAReplay) {
    const auto run = runWendle(shippedDemo("level03.demo"), {"--seek", "5"});
    EXPECT_EQ(run.status, BadCommandLine);
    EXPECT_NE(run.errors.find("--seek requires --replay"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace wendle
