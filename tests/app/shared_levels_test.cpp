// Levels as links through the real program: every shipped level's code carries its
// cells and its demo exactly, --share then --play-shared completes the level proven,
// a code whose cells changed after its proof was made is not proven, and a level whose
// demo proves nothing is shared as cells alone with the reason.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/shared_levels.h"
#include "levels/level_catalogue.h"
#include "platform/data_folder.h"
#include "share/share_code.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"
#include "support/run_wendle.h"
#include "support/file_bytes.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::BadCommandLine;
using testing::fileBytes;
using testing::runWendle;
using testing::WendleRun;

// Makes share codes in two ways, by calling shareLevelOfData in the test's own process and by
// running the built program with --share, then reads them back or plays them with --play-shared. A
// played run is fed a demo's text as its input and judged by its exit status, its errors and the
// JSON state it reports. Sharing and the codes count levels from 1, while demo paths, file names
// and the reported state count from 0, hence the many `- 1`.
constexpr std::size_t WellUnderLength = 2000;
constexpr int LakeLevelOnScreen = 6;        // as the screen counts it
constexpr std::size_t LakeBelowStart = 12;  // column 1, row 2: the first cell the lake demo walks onto
constexpr char Lava = '2';

// Shared by all the tests and just read from; the test that replaces a demo works on a copy.
const std::filesystem::path Data = WENDLE_SOURCE_DATA;

// Takes the level as the screen counts it.
std::string demoText(int level) { return fileBytes(levelDemoPath(Data, level - 1)); }

// Standard output of the program run with `args`, its settings under `configHome` (by
// default a folder without any).
std::string programOutput(const std::string& args, const std::filesystem::path& configHome = {}) {
    // Without a folder of its own the program would read the settings of whoever runs the tests,
    // and a share_base there would change the link.
    const std::filesystem::path home =
        configHome.empty() ? std::filesystem::temp_directory_path() / "wendle-no-settings" : configHome;
    // A shell splits this line into words, so neither the paths nor a single argument may contain
    // spaces. Error output is dropped, which leaves the link alone in the result.
    const std::string command =
        "XDG_CONFIG_HOME=" + home.string() + " " + std::string(WENDLE_BINARY) + " " + args + " 2>/dev/null";
    // pclose runs when the pipe goes out of scope, and the exit status is not kept: callers judge
    // the run by its output.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), got);
    return output;
}

// Removes every trailing line end, "\r\n" included, so that a printed link can be passed on as an
// argument.
std::string withoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

TEST(SharedLevels, EveryShippedLevelsCodeCarriesItsCellsAndDemoExactly) {
    for (int level = 1; level <= LevelCount; ++level) {
        const LevelShare share = shareLevelOfData(Data, level);
        // An assertion, because proofFrame is dereferenced for the printed line at the end of the
        // loop.
        ASSERT_TRUE(share.proofFrame) << "level " << level << ": " << share.proofNote;
        const SharedLevel read = readShareCode(share.code);
        const std::filesystem::path file = DataFolder(Data).resolve(levelFileName(static_cast<float>(level - 1)));
        EXPECT_EQ(read.level, level);
        // The cells are turned back into a level file and compared byte by byte, so nothing of the
        // shipped file may be lost in the code.
        EXPECT_EQ(levelFileOfSharedCells(read.cells), fileBytes(file)) << "level " << level;
        ASSERT_TRUE(read.proof) << "level " << level;
        EXPECT_EQ(*read.proof, loadDemo(levelDemoPath(Data, level - 1))) << "level " << level;
        EXPECT_LT(share.code.size(), WellUnderLength) << "level " << level;
        std::cout << "level " << level << ": " << share.code.size() << " characters, proven in frame "
                  << *share.proofFrame << '\n';
    }
}

TEST(SharedLevels, ALevelWhoseDemoProvesNothingIsSharedAsCellsAloneAndSaysWhy) {
    const testing::TempDataFolder data;
    data.copyFrom(Data);
    // The path inside the copy, since the notes expected below quote it in full.
    const std::string demo = levelDemoPath(data.path(), LakeLevelOnScreen - 1).string();
    struct Case {
        const char* what;
        std::optional<std::string> demoText;  // nothing: no demo file
        std::string note;
    };
    const std::vector<Case> cases{
        {"no demo", std::nullopt, "no proof: there is no " + demo},
        {"a token no demo holds", "1 1 n\n<no-such-key>\n",
         "no proof: " + demo + ":2: bad demo token \"<no-such-key>\""},
        {"a demo that stands still", "1 1 n\n.20\n", "no proof: " + demo + " does not complete the level as it is"},
    };
    for (const Case& c : cases) {
        // Clears what the case before left behind; removing a file that is already gone is no
        // error, so the first two cases need no special care.
        std::filesystem::remove(demo);
        if (c.demoText) data.write("demos/" + std::filesystem::path(demo).filename().string(), *c.demoText);
        const LevelShare share = shareLevelOfData(data.path(), LakeLevelOnScreen);
        EXPECT_EQ(share.proofNote, c.note) << c.what;
        EXPECT_FALSE(share.proofFrame) << c.what;
        const SharedLevel read = readShareCode(share.code);
        EXPECT_FALSE(read.proof) << c.what;
        // Losing the proof must not touch the cells: they equal those of the code made from the
        // shipped data.
        EXPECT_EQ(read.cells, readShareCode(shareLevelOfData(Data, LakeLevelOnScreen).code).cells) << c.what;
    }
}

TEST(SharedLevels, ShareThenPlaySharedCompletesTheLevelProven) {
    const std::string link = withoutLineEnd(programOutput("--share " + std::to_string(LakeLevelOnScreen)));
    ASSERT_EQ(link.rfind(std::string(DefaultShareBase) + "?level=W1.", 0), 0u) << link;
    // The whole link is passed, not just the code in it, so the program has to find the code
    // behind "?level=".
    const WendleRun run = runWendle(demoText(LakeLevelOnScreen), {"--play-shared", link});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["shared"]["level"], LakeLevelOnScreen - 1);
    EXPECT_EQ(run.state["shared"]["proven"], true);
    const auto& events = run.state["events"];
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["outcome"], "Completed");
    // The proof's frame is the one in which the played demo completes the level.
    EXPECT_EQ(run.state["shared"]["frame"], events[0]["frame"]);
}

TEST(SharedLevels, LavaOnTheRouteLeavesTheProofUnproven) {
    SharedLevel level = readShareCode(shareLevelOfData(Data, LakeLevelOnScreen).code);
    // Were the cell lava already, the next line would change nothing and the test would show
    // nothing.
    ASSERT_NE(level.cells[LakeBelowStart], Lava);
    level.cells[LakeBelowStart] = Lava;
    // Encoding the level again gives a well-formed code that the program accepts, still with the
    // proof made for the old cells. The run therefore starts, and the demo dies on its way.
    const WendleRun run = runWendle(demoText(LakeLevelOnScreen), {"--play-shared", shareCodeOf(level)});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.state["shared"]["proven"], false);
    EXPECT_TRUE(run.state["shared"]["frame"].is_null());
    ASSERT_FALSE(run.state["events"].empty());
    EXPECT_EQ(run.state["events"][0]["outcome"], "Died");
}

TEST(SharedLevels, ARefusedCodeStartsNothingAndSaysWhy) {
    const std::string code = shareLevelOfData(Data, LakeLevelOnScreen).code;
    std::string changed = code;
    // Picks a letter that differs from the one there, so the code really changes. Index 10 lies
    // behind the "W1." prefix, in the part that carries the level.
    changed[10] = changed[10] == 'A' ? 'B' : 'A';
    for (const std::string& text : {changed, code.substr(0, code.size() / 2), std::string("a letter, not a code")}) {
        const WendleRun run = runWendle("", {"--play-shared", text});
        EXPECT_EQ(run.status, BadCommandLine) << text;
        EXPECT_NE(run.errors.find("share code refused"), std::string::npos) << run.errors;
        EXPECT_TRUE(run.state.is_null()) << "a refused code must not start the game";
    }
}

TEST(SharedLevels, TheLinkStartsWithTheCommandLinesBaseElseTheSettingsElseTheProjects) {
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "wendle-share-base-settings";
    std::filesystem::create_directories(home / "wendle");
    std::ofstream(home / "wendle" / "settings.ini") << "share_base = https://mine.example.org/w/\n";
    // The program runs while this list is being built, so the settings file must exist before it
    // and may be removed after it. The first case has both bases and the command line's wins; the
    // last is given no settings folder and falls back to DefaultShareBase.
    const std::vector<std::pair<std::string, std::string>> cases{
        {programOutput("--share 1 --share-base https://levels.example.org/wendle/", home),
         "https://levels.example.org/wendle/?level=W1."},
        {programOutput("--share 1", home), "https://mine.example.org/w/?level=W1."},
        {programOutput("--share 1"), std::string(DefaultShareBase) + "?level=W1."},
    };
    for (const auto& [link, start] : cases) EXPECT_EQ(link.rfind(start, 0), 0u) << link;
    std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace wendle
