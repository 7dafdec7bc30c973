// The whole program, run headless in a child process: how it ends, its files and its exit status.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_wendle.h"
#include "support/file_bytes.h"

namespace wendle::testing {
namespace {

namespace fs = std::filesystem;

// One line on standard error, the program's own.
void expectOneErrorLine(const WendleRun& run, const std::string& part) {
    EXPECT_EQ(run.errors.rfind("wendle: ", 0), 0u) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find(part), std::string::npos) << run.errors;
}

TEST(WholeProgram, TimeLimitEndsABusyMenuAndStillWritesItsFiles) {
    const WendleRun run = runWendle(".100000000", {"--time-limit", "3"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["ended"], "limit");
    EXPECT_GT(run.state["virtualSeconds"].get<double>(), 3.0);
    EXPECT_LT(run.state["virtualSeconds"].get<double>(), 3.01);
    EXPECT_EQ(run.width, 320);
}

TEST(WholeProgram, BadDemoIsRefusedBeforeTheGameStarts) {
    const WendleRun run = runWendle("4\n. <nokey>\n");
    EXPECT_EQ(run.status, 2);
    expectOneErrorLine(run, ".demo:2: bad demo token \"<nokey>\"");
    EXPECT_TRUE(run.state.is_null());  // nothing ran, nothing written
}

// What is no file to read (an endless device, a pipe nobody writes) is refused at once,
// before anything is read from it: the program neither fills its memory nor waits.
TEST(WholeProgram, ADemoThatIsNoFileIsRefusedAtOnce) {
    const fs::path pipe = fs::temp_directory_path() / ("wendle_demo_pipe_" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& demo : {fs::path("/dev/zero"), pipe, fs::temp_directory_path()}) {
        EXPECT_EQ(runWendleQuietly({"--headless", "--demo", demo.string(), "--data", WENDLE_SOURCE_DATA}), 2) << demo;
    }
    fs::remove(pipe);
}

TEST(WholeProgram, BadOptionsAreRefusedWithStatusTwo) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--warp", "0"}, std::vector<std::string>{"--fps", "fast"},
          std::vector<std::string>{"--no-such-option"}}) {
        const WendleRun run = runWendle("4", args);
        EXPECT_EQ(run.status, 2) << args[0];
        expectOneErrorLine(run, args[0]);
    }
}

// Levels are typed as the screen numbers them: the program says so to whoever counts from 0
// or past the last.
TEST(WholeProgram, LevelNumbersOutsideOneToTwentyTwoAreRefused) {
    for (const char* option : {"--warp", "--edit"}) {
        for (const char* number : {"0", "23"}) {
            const WendleRun run = runWendle("4", {option, number});
            EXPECT_EQ(run.status, 2) << option << " " << number;
            expectOneErrorLine(run, std::string(option) + ": levels are numbered 1 to 22");
            EXPECT_TRUE(run.state.is_null()) << option << " " << number;
        }
    }
}

TEST(WholeProgram, UnwritableOutputIsRefusedBeforeTheGameStarts) {
    const WendleRun run = runWendle("4", {"--record", "/nonexistent/folder/out.demo"});
    EXPECT_EQ(run.status, 2);
    expectOneErrorLine(run, "/nonexistent/folder/out.demo");
}

// A run refused after its output files were checked leaves none of them behind, and
// an output file that was already there is left as it was.
TEST(WholeProgram, RefusedRunLeavesNoOutputFilesBehind) {
    struct Case {
        const char* why;
        std::vector<std::string> args;
    };
    const fs::path folder = fs::temp_directory_path() / ("wendle_refused_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path demo = folder / "run.demo", state = folder / "state.json", screen = folder / "screen.png",
                   record = folder / "out.demo", kept = folder / "kept.json";
    std::ofstream(demo) << "4\n";
    const std::vector<std::string> outputs{"--headless",   "--demo",           demo.string(),
                                           "--data",       WENDLE_SOURCE_DATA, "--state",
                                           state.string(), "--record",         record.string()};
    const auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = outputs;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const Case cases[] = {
        {"bad --audio path", with({"--screen", screen.string(), "--audio", "/nonexistent/folder/sound.wav"})},
        {"unwritable --screen after the others", with({"--screen", "/nonexistent/folder/screen.png"})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runWendleQuietly(c.args), 2) << c.why;
        for (const fs::path& output : {state, screen, record})
            EXPECT_FALSE(fs::exists(output)) << c.why << ": " << output;
    }
    std::ofstream(kept) << "earlier";
    EXPECT_EQ(runWendleQuietly({"--headless", "--demo", demo.string(), "--state", kept.string(), "--audio",
                                "/nonexistent/folder/sound.wav"}),
              2);
    EXPECT_EQ(fileBytes(kept), "earlier");
    fs::remove_all(folder);
}

TEST(WholeProgram, HeadlessAudioIsRenderedInVirtualTime) {
    const fs::path wav = fs::temp_directory_path() / ("wendle_audio_" + std::to_string(::getpid()) + ".wav");
    const WendleRun run = runWendle(".300 4", {"--audio", wav.string()});
    ASSERT_EQ(run.status, 0) << run.errors;
    // 16-bit mono samples after a 44-byte header, one per sample period of the virtual clock.
    const double seconds = run.state["virtualSeconds"].get<double>();
    const auto samples = static_cast<double>(fs::file_size(wav) - 44) / 2;
    EXPECT_NEAR(samples, seconds * 48000, 1.0);
    fs::remove(wav);
}

// A signal in the middle of a run that would go on for minutes ends it at once as
// endProgram does, with every file written.
TEST(WholeProgram, TerminationSignalsEndALongRunAsEndProgram) {
    struct Case {
        const char* where;
        int signal;
        const char* demo;
        bool inPlay;
    };
    // Play starts about two virtual seconds in; the signal comes after five.
    constexpr double SignalAfterSeconds = 5;
    const Case cases[] = {
        {"play", SIGTERM, "1 1 n .100000000", true},
        {"play", SIGINT, "1 1 n .100000000", true},
        {"title menu", SIGTERM, ".100000000", false},
    };
    for (const Case& c : cases) {
        // The time limit only ends the run should the signal go unheard.
        const WendleRun run = runWendleAndSignal(c.demo, c.signal, SignalAfterSeconds, {"--time-limit", "600"});
        EXPECT_EQ(run.status, 0) << c.where << ' ' << c.signal << '\n' << run.errors;
        if (!run.state.is_object()) {
            ADD_FAILURE() << c.where << ": no state file";
            continue;
        }
        EXPECT_EQ(run.state["ended"], "endProgram") << c.where << ' ' << c.signal;
        EXPECT_GT(run.state["virtualSeconds"].get<double>(), SignalAfterSeconds) << c.where;
        EXPECT_EQ(run.state["frame"].get<int>() > 0, c.inPlay) << c.where;
        EXPECT_TRUE(run.state["events"].empty()) << c.where;
        EXPECT_EQ(run.width, 320) << c.where;
        EXPECT_TRUE(run.errors.empty()) << run.errors;
    }
}

class Recording : public ::testing::Test {
protected:
    void TearDown() override { fs::remove(recorded); }
    fs::path recorded = fs::temp_directory_path() / ("wendle_recording_" + std::to_string(::getpid()) + ".demo");
};

// A recorded session replays to the same end: same state, same screen.
TEST_F(Recording, ReplaysToTheSameState) {
    const WendleRun first = runWendle(".20 x*3 2 .40 <shift> k .10 3 .5 <esc> 4", {"--record", recorded.string()});
    ASSERT_EQ(first.status, 0) << first.errors;
    const std::string demo = fileBytes(recorded);
    EXPECT_NE(demo.find(".20 x*3 2"), std::string::npos) << demo;
    const WendleRun replay = runWendle(demo);
    ASSERT_EQ(replay.status, 0) << replay.errors;
    nlohmann::json a = first.state, b = replay.state;
    a.erase("wallSeconds");
    b.erase("wallSeconds");
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.screen, replay.screen);
}

TEST_F(Recording, DemoThatRanOutRecordsThePollsItGave) {
    const WendleRun first = runWendle(".7 q .2", {"--record", recorded.string()});
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.state["ended"], "demo");
    const std::string demo = fileBytes(recorded);
    EXPECT_NE(demo.find("\n.7 q .2\n"), std::string::npos) << demo;
}

}  // namespace
}  // namespace wendle::testing
