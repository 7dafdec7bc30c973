// Runs as links through the real program: a completed attempt's link, checked with
// --play-run, completes its level in the frame the attempt did; refused codes start nothing.
#include <gtest/gtest.h>

#include <array>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shared_levels.h"
#include "share/run_code.h"
#include "share/share_link.h"
#include "support/file_bytes.h"
#include "support/run_wendle.h"

namespace wendle {
namespace {

using testing::BadCommandLine;
using testing::runWendle;
using testing::WendleRun;

const std::filesystem::path RunData = WENDLE_SOURCE_DATA;

// Takes the level as players see it, counted from 1, while levelDemoPath counts from 0:
// levelDemo(6) reads the demo of level 5 in the game's numbering.
std::string levelDemo(int shownLevel) { return testing::fileBytes(levelDemoPath(RunData, shownLevel - 1)); }

// A first attempt at level 1 that walks left off the road and dies.
constexpr std::string_view DyingAttempt = "1 1 n\no .2 o .2 o .2 o .2 o .2 o .2 o .2 o .2 o .2 .400\n";

// Level 1's demo after that attempt.
std::string demoDyingFirst() {
    const std::string demo = levelDemo(1);
    // The demo's own "1 1 n" line is cut off along with its newline, because DyingAttempt already
    // brings those start keys. What is left is only the keys of the attempt itself, which then
    // play as the second attempt. The text has to be in the demo: without it both searches give
    // npos, the + 1 wraps to 0 and the whole demo is appended.
    const std::size_t afterStart = demo.find('\n', demo.find("1 1 n")) + 1;
    return std::string(DyingAttempt) + demo.substr(afterStart);
}

// Standard output of the program with `args`.
std::string standardOutputOf(const std::string& args) {
    // The command goes through the shell, so a caller must quote an argument holding characters
    // the shell reads, such as the "?" of a link. Messages on standard error are dropped and can't
    // mix with the compared output.
    const std::string command = std::string(WENDLE_BINARY) + " " + args + " 2>/dev/null";
    // The deleter runs pclose on return, which also waits for the program to end; its exit status
    // is not kept.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), got);
    return output;
}

// One played run and what its link must hold. The level counts from 0, so "--warp 1" goes with
// level 0, and carriesCells says whether the run code must bring the level's cells with it, which
// here only the shared level does.
struct AttemptCase {
    const char* name;
    std::string demo;
    std::vector<std::string> args;
    int level;  // as the game numbers levels
    bool carriesCells;
};

TEST(RunLinks, ACompletedAttemptsLinkChecksToTheFrameItCompletedIn) {
    const std::string sharedThree = shareLevelOfData(RunData, 3).code;
    const std::vector<AttemptCase> cases{
        {"a level's demo", levelDemo(1), {"--warp", "1"}, 0, false},
        {"a later attempt", demoDyingFirst(), {}, 0, false},
        {"a shared level", levelDemo(3), {"--play-shared", sharedThree}, 2, true},
        {"the last level of the whole game", testing::fileBytes(RunData / "demos" / "whole_game.demo"), {}, 21, false},
    };
    for (const AttemptCase& attempt : cases) {
        std::vector<std::string> args = attempt.args;
        args.insert(args.end(), {"--run-links", "--share-base", "https://runs.example.org/w/"});
        const WendleRun played = runWendle(attempt.demo, args);
        ASSERT_EQ(played.status, 0) << attempt.name << ": " << played.errors;
        const auto& events = played.state["events"];
        ASSERT_FALSE(events.empty()) << attempt.name;
        // The last event is the one the link belongs to: the second case has a death before its
        // completion, and the whole game completes other levels first.
        ASSERT_EQ(events.back()["outcome"], "Completed") << attempt.name;
        ASSERT_TRUE(played.state["run_link"].is_string()) << attempt.name;
        const std::string link = played.state["run_link"];
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the link begins with the given base followed by a run code.
        EXPECT_EQ(link.rfind("https://runs.example.org/w/?run=R1.", 0), 0u) << link;
        EXPECT_EQ(readRunCode(runCodeInText(link)).cells.has_value(), attempt.carriesCells) << attempt.name;

        // The demo is empty, so the keys that complete the level can come only from the link.
        const WendleRun checked = runWendle("", {"--play-run", link});
        ASSERT_EQ(checked.status, 0) << attempt.name << ": " << checked.errors;
        const auto& check = checked.state["run_check"];
        EXPECT_EQ(check["level"], attempt.level) << attempt.name;
        EXPECT_EQ(check["completed"], true) << attempt.name;
        // The link replays just the completing attempt, so in the case that dies first this holds
        // only because an event's frame counts from the start of its own attempt.
        EXPECT_EQ(check["frame"], events.back()["frame"]) << attempt.name;
    }
}

TEST(RunLinks, TheCheckSaysTheFrame) {
    const WendleRun played = runWendle(levelDemo(6), {"--warp", "6", "--run-links"});
    ASSERT_TRUE(played.state["run_link"].is_string()) << played.errors;
    // dump() writes the JSON number as plain digits, ready to be joined into the expected line.
    const std::string frame = played.state["events"].back()["frame"].dump();
    const std::string check =
        "--headless --time-limit 1 --play-run '" + played.state["run_link"].get<std::string>() + "'";
    // Level 6's par is its shipped demo's frame: no route beats it.
    EXPECT_EQ(standardOutputOf(check), "wendle: level 6: completed in frame " + frame + " (par 382)\n");
    // With bests kept, the player's best at the difficulty run links play (normal).
    const std::filesystem::path bests =
        std::filesystem::temp_directory_path() / ("wendle_run_check_bests_" + std::to_string(::getpid()));
    // Each line is level, difficulty, frame. The second difficulty has the lower frame, 290, so a
    // lookup that ignored the difficulty would not print 300. The unnamed stream closes at the end
    // of the statement, so the file is complete before the program reads it.
    std::ofstream(bests) << "6 1 300\n6 2 290\n";
    EXPECT_EQ(standardOutputOf(check + " --bests " + bests.string()),
              "wendle: level 6: completed in frame " + frame + " (par 382, your best 300)\n");
    // Reached even when the line above differs, since EXPECT_EQ does not leave the test.
    std::filesystem::remove(bests);
}

// Without --run-links the state lacks the key altogether; with it the key is there, but null until
// an attempt completes.
TEST(RunLinks, TheStateHasNoLinkUnlessAskedAndNoneBeforeACompletion) {
    const WendleRun unasked = runWendle(levelDemo(1), {"--warp", "1"});
    EXPECT_FALSE(unasked.state.contains("run_link"));
    EXPECT_FALSE(unasked.state.contains("run_check"));
    const WendleRun died = runWendle(std::string(DyingAttempt) + ".200\n", {"--run-links"});
    // An empty event list would let the loop below pass without checking anything.
    ASSERT_FALSE(died.state["events"].empty()) << died.errors;
    for (const auto& event : died.state["events"]) EXPECT_EQ(event["outcome"], "Died");
    EXPECT_TRUE(died.state.contains("run_link"));
    EXPECT_TRUE(died.state["run_link"].is_null());
}

// Both cases end with status 0 and the same state, not completed and no frame. Only the printed
// line tells keys that were played and fell short from a run too long to be played at all.
TEST(RunLinks, KeysThatDoNotCompleteAreCheckedAsNotCompleted) {
    using Kind = DemoStep::Kind;
    const struct {
        const char* name;
        std::vector<DemoStep> keys;
        const char* line;
    } cases[]{
        {"a few steps", {{Kind::Key, "p", 1}, {Kind::Empty, {}, 6}, {Kind::Key, "p", 1}}, "does not complete"},
        {"waiting for ever", {{Kind::Empty, {}, MaxStepCount}}, "refused unchecked"},
    };
    for (const auto& run : cases) {
        const std::string code = runCodeOf(RunCode{1, std::nullopt, run.keys});
        const WendleRun checked = runWendle("", {"--play-run", code});
        ASSERT_EQ(checked.status, 0) << run.name << ": " << checked.errors;
        EXPECT_EQ(checked.state["run_check"]["completed"], false) << run.name;
        EXPECT_TRUE(checked.state["run_check"]["frame"].is_null()) << run.name;
        EXPECT_NE(standardOutputOf("--headless --time-limit 1 --play-run " + code).find(run.line), std::string::npos)
            << run.name;
    }
}

TEST(RunLinks, ARefusedRunCodeStartsNothingAndSaysWhy) {
    const std::string code = runCodeOf(RunCode{2, std::nullopt, {{DemoStep::Kind::Key, "p", 1}}});
    std::string changed = code;
    // Picks a letter that surely differs from the one there. Index 8 lies beyond the leading
    // "R1.", so the text still looks like a run code and is refused for its content.
    changed[8] = changed[8] == 'A' ? 'B' : 'A';
    // Four ways to be wrong: one character changed, the last three cut off, a level's share code
    // instead of a run's, and a link that names a level but holds no run.
    for (const std::string& text : {changed, code.substr(0, code.size() - 3), shareLevelOfData(RunData, 2).code,
                                    std::string("https://runs.example.org/?level=1")}) {
        const WendleRun run = runWendle("", {"--play-run", text});
        EXPECT_EQ(run.status, BadCommandLine) << text;
        EXPECT_NE(run.errors.find("run code refused"), std::string::npos) << run.errors;
        // A null state means the program wrote none, so it stopped at the command line.
        EXPECT_TRUE(run.state.is_null()) << "a refused code must not start the game";
    }
}

}  // namespace
}  // namespace wendle
