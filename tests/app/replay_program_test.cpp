// The replay viewer as the program runs it headless: --replay and --seek, the state's
// replay object, and the values it refuses.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/colour_assist.h"
#include "platform/vga_palette.h"
#include "support/png_reader.h"
#include "support/run_wendle.h"
#include "support/shipped_demo.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::BadCommandLine;
using testing::runWendle;
using testing::runWendleReplay;
using testing::shippedDemo;
using testing::shippedDemoPath;

// Both the replay and the plain run get these arguments, so the two pictures compared come from
// the same level.
const std::vector<std::string> LevelThree{"--warp", "3"};
constexpr int LevelThreeFrames = 1008;  // its demo completes the level in this frame
// Below the virtual time a frame ends at, by less than any wait of the game lasts: a
// plain run with that time limit ends at that frame's end.
constexpr double JustBefore = 1e-7;

// The play loop's frames end on the virtual clock: the plain run's --time-limit stops it
// there. (The frame an outcome fires in is compared in-process, replay_viewer_test.cpp.)
TEST(ReplayProgram, ASeekShowsThePictureOfAPlainRunEndingAtThatFrame) {
    // The first frame, two from the middle of play, and 1007, the last frame before the one that
    // completes the level.
    for (const int frame : {1, 250, 777, LevelThreeFrames - 1}) {
        std::vector<std::string> args = LevelThree;
        args.insert(args.end(), {"--seek", std::to_string(frame)});
        const auto viewed = runWendleReplay(shippedDemoPath("level03.demo"), args);
        ASSERT_EQ(viewed.status, 0) << viewed.errors;
        std::ostringstream limit;
        // Seventeen significant digits carry a double through text unchanged. The stream's default
        // of six would turn 12.3456789 into 12.3457 and lose the 1e-7 subtracted below, so the
        // limit could fall on the wrong side of the frame's end.
        limit.precision(17);
        limit << viewed.state["virtualSeconds"].get<double>() - JustBefore;
        std::vector<std::string> plainArgs = LevelThree;
        plainArgs.insert(plainArgs.end(), {"--time-limit", limit.str()});
        const auto plain = runWendle(shippedDemo("level03.demo"), plainArgs);
        ASSERT_EQ(plain.status, 0) << plain.errors;
        // Shows that the time limit stopped the run, not the end of the demo; otherwise the
        // pictures could match by chance.
        EXPECT_EQ(plain.state["ended"], "limit");
        EXPECT_EQ(plain.state["frame"], viewed.state["frame"]) << frame;
        EXPECT_TRUE(viewed.screen == plain.screen) << "frame " << frame;
        // The whole object is compared, so an extra or missing key fails as well as a wrong value.
        EXPECT_EQ(viewed.state["replay"], (nlohmann::json{{"frame", frame}, {"paused", true}, {"speed", 1}}));
        EXPECT_FALSE(plain.state.contains("replay"));
    }
}

TEST(ReplayProgram, ARunLinksCompletionFrameIsThatFrameOfItsReplay) {
    std::vector<std::string> args = LevelThree;
    args.push_back("--run-links");
    const auto played = runWendle(shippedDemo("level03.demo"), args);
    ASSERT_TRUE(played.state["run_link"].is_string()) << played.errors;
    // No --warp is passed here: the link itself has to bring the replay to level three. "end" must
    // land on the completing frame, 1008.
    const auto viewed = runWendleReplay(played.state["run_link"], {"--seek", "end"});
    ASSERT_EQ(viewed.status, 0) << viewed.errors;
    EXPECT_EQ(viewed.state["replay"]["frame"], LevelThreeFrames);
    // An assertion, because the lines below index the first event and need it to be there.
    ASSERT_EQ(viewed.state["events"].size(), 1u);
    EXPECT_EQ(viewed.state["events"][0]["frame"], LevelThreeFrames);
    EXPECT_EQ(viewed.state["events"][0]["outcome"], "Completed");
}

// One refused command line. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct BadReplay {
    std::string name;
    // The first entry is what to replay and the rest are options after it, so the list must not be
    // empty.
    std::vector<std::string> args;
    std::string says;  // in the message
};

class ReplayProgramRefuses : public ::testing::TestWithParam<BadReplay> {};

TEST_P(ReplayProgramRefuses, WithAClearMessageAndStatus2) {
    const BadReplay& bad = GetParam();
    const std::string demo = shippedDemoPath("level03.demo");
    std::vector<std::string> args;
    const std::string empty = ::testing::TempDir() + "replay_empty.demo";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program opens it.
    std::ofstream(empty) << "# nothing but the title\n";
    // DEMO and EMPTY are swapped for real paths only when they are the whole argument;
    // "no-such.demo" passes through as it stands.
    for (const std::string& arg : bad.args) args.push_back(arg == "DEMO" ? demo : arg == "EMPTY" ? empty : arg);
    const auto run = runWendleReplay(args.front(), std::vector<std::string>(args.begin() + 1, args.end()));
    EXPECT_EQ(run.status, BadCommandLine);
    EXPECT_NE(run.errors.find(bad.says), std::string::npos) << run.errors;
    // The first line break must be the last character: "ab\n" has size 3 and its break at 2. Empty
    // output would also pass, as both sides become npos, but the message check above fails on it.
    EXPECT_EQ(run.errors.find('\n'), run.errors.size() - 1) << "one line: " << run.errors;
}

// Past the end, 1010 is the first frame refused: level three completes in frame 1008 and one more
// frame follows. The rows that clash with --demo or --audio name a good demo, so the clash is what
// gets them refused.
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
                      BadReplay{"WithSound", {"DEMO", "--audio", "out.wav"}, "excludes"},
                      BadReplay{"ADemoWithNoPlay", {"EMPTY"}, "the replay has no play frame to show"}),
    [](const auto& info) { return info.param.name; });

// The player's colour assist holds in a replay as in play: the picture's palette, not its indices.
TEST(ReplayProgram, ColourAssistShowsAsInPlay) {
    const std::vector<std::string> levelFive{"--warp", "5", "--seek", "300"};
    const auto plain = runWendleReplay(shippedDemoPath("level05.demo"), levelFive);
    std::vector<std::string> assistedArgs = levelFive;
    assistedArgs.push_back("--colour-assist");
    testing::TempDataFolder folder;
    const std::string screen = (folder.path() / "assisted.png").string();
    // The full command line is spelled out here because the test needs the PNG file itself, to
    // read its palette as well as its pixels.
    assistedArgs.insert(assistedArgs.end(), {"--headless", "--replay", shippedDemoPath("level05.demo"), "--screen",
                                             screen, "--data", WENDLE_SOURCE_DATA});
    ASSERT_EQ(testing::runWendleQuietly(assistedArgs), 0);
    const testing::ReadPng assisted = testing::readPng(screen);
    ASSERT_EQ(assisted.error, "");
    // Equal indices show that the assist leaves the picture alone; the colours are checked
    // separately below.
    EXPECT_EQ(assisted.indices, plain.screen);
    const std::array<Rgb, 256> shown = withAssistedColours(modePalette(ScreenMode::Mode320x200x256));
    ASSERT_EQ(assisted.palette.size(), shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // One check per palette entry, so a failure names the index whose colour differs.
        EXPECT_TRUE(assisted.palette[index].r == shown[index].r && assisted.palette[index].g == shown[index].g &&
                    assisted.palette[index].b == shown[index].b)
            << index;
    }
}

// The demo is a good one given in the plain way, so the refusal comes from --seek alone.
TEST(ReplayProgram, SeekWantsAReplay) {
    const auto run = runWendle(shippedDemo("level03.demo"), {"--seek", "5"});
    EXPECT_EQ(run.status, BadCommandLine);
    EXPECT_NE(run.errors.find("--seek requires --replay"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace wendle
