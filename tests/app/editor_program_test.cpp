// The level editor as a player meets it, driven by headless demos: editing, undo and
// redo, test-play (completing, dying, Escape), proofs, saving, the save prompt, new
// levels and files the grid cannot hold exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_wendle.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::runWendle;
using testing::TempDataFolder;
using testing::WendleRun;
namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The level 0 route of the shipped demo, without its title keys.
std::string level0Route() {
    std::istringstream demo(readFile(fs::path(WENDLE_SOURCE_DATA) / "demos" / "level01.demo"));
    std::string line, route;
    int keyLines = 0;
    while (std::getline(demo, line)) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (keyLines++ > 0) route += line + "\n";  // the first line holds "1 1 n"
    }
    return route;
}

std::string codesOf(const nlohmann::json& editor) {
    std::string codes;
    for (const auto& cell : editor["cells"]) codes += cell.get<std::string>();
    return codes;
}

std::string levelText(const std::string& codes) {
    std::string text;
    for (const char code : codes) text += std::string(1, code) + "\r\n";
    return text + "6\r\n";
}

// A copy of the shipped data folder that a test may change.
class EditorProgramTest : public ::testing::Test {
protected:
    EditorProgramTest() {
        fs::copy(WENDLE_SOURCE_DATA, data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        level1File = readFile(levelPath());
    }

    fs::path levelPath(const std::string& name = "LVl1.LVL") const { return data.path() / "old" / name; }
    fs::path proofPath(const std::string& name = "level01.demo") const { return data.path() / "demos" / name; }

    // `level` as the state file numbers it, 0 to 21; the command line counts as the screen does.
    WendleRun edit(int level, const std::string& demo) {
        WendleRun run = runWendle(demo, {"--data", data.path().string(), "--edit", std::to_string(level + 1)});
        EXPECT_TRUE(run.state.contains("editor")) << run.errors;
        return run;
    }

    WendleRun play(int level, const std::string& demo) {
        return runWendle(demo, {"--data", data.path().string(), "--warp", std::to_string(level + 1)});
    }

    TempDataFolder data;
    std::string level1File;
};

TEST_F(EditorProgramTest, OpensOnTheLevelsFileWithTheCursorTopLeft) {
    const WendleRun run = edit(0, ".");
    const auto& editor = run.state["editor"];
    EXPECT_EQ(editor["level"], 0);
    EXPECT_EQ(editor["file"], "old/LVl1.LVL");
    EXPECT_EQ(editor["cursor"], nlohmann::json::array({0, 0}));
    EXPECT_EQ(levelText(codesOf(editor)), level1File);
    EXPECT_EQ(editor["saved"], true);
    EXPECT_EQ(editor["proven"], true);  // the shipped demo replays to Completed
    EXPECT_EQ(editor["outcome"], nullptr);
    EXPECT_EQ(run.state["mode"], "320x200x256");
    EXPECT_EQ(run.pixel(215, 145), 3);  // the pellet
}

// The playfield is the game's own: every pixel of the framed area is what the first frame
// of a run of level 0 shows, but for the first cell (the editor's cursor, the figure).
TEST_F(EditorProgramTest, ShowsThePlayfieldAsTheGamePaintsIt) {
    const WendleRun editor = edit(0, ".");
    const WendleRun game = play(0, "1 1 n");
    ASSERT_EQ(game.state["frame"], 1);
    int compared = 0;
    for (int y = 35; y <= 165; ++y) {
        for (int x = 85; x <= 235; ++x) {
            if (x <= 111 && y <= 62) continue;
            ASSERT_EQ(editor.pixel(x, y), game.pixel(x, y)) << x << "," << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 19000);
}

TEST_F(EditorProgramTest, ArrowsStopAtTheEdgesAndDigitsSetCellsWithUndoAndRedo) {
    // Left and up at the corner stay; 13 rights stop at column 11, 12 downs at row 9.
    WendleRun run = edit(0, "<left> <up> <right>*13 <down>*12 5 <up> 0 <left> 2 u u r");
    auto editor = run.state["editor"];
    EXPECT_EQ(editor["cursor"], nlohmann::json::array({10, 8}));
    std::string expected = codesOf(edit(0, ".").state["editor"]);
    expected[119] = '5';
    expected[107] = '0';
    EXPECT_EQ(codesOf(editor), expected);
    EXPECT_EQ(editor["saved"], false);
    EXPECT_EQ(editor["proven"], false);
    EXPECT_EQ(readFile(levelPath()), level1File);  // nothing written without s

    // Undoing every change gets back to the file: saved and proven again.
    run = edit(0, "<right> 2 <right> 2 4 u u u");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    EXPECT_EQ(run.state["editor"]["proven"], true);
}

TEST_F(EditorProgramTest, SavesInTheGamesFormKeepsABackupAndTheGamePlaysIt) {
    // Cell (11, 0) is off the shipped route; the route still completes in the same frame.
    const WendleRun run = edit(0, "<right>*11 4 s");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    const std::string saved = readFile(levelPath());
    std::string expected = codesOf(edit(0, ".").state["editor"]);
    EXPECT_EQ(saved, levelText(expected));
    EXPECT_EQ(expected[11], '4');
    EXPECT_EQ(readFile(levelPath("LVl1.LVL.bak")), level1File);
    const WendleRun original = runWendle(readFile(proofPath()), {"--warp", "1"});
    const WendleRun replayed = play(0, readFile(proofPath()));
    ASSERT_EQ(replayed.state["events"].size(), 1u);
    EXPECT_EQ(replayed.state["events"][0], original.state["events"][0]);
}

TEST_F(EditorProgramTest, ACompletingTestPlayIsProvenAndSavedAsTheLevelsDemo) {
    // An unsaved change: the proof waits for the save, and goes with it.
    WendleRun run = edit(0, "<right>*11 4 t\n" + level0Route());
    auto editor = run.state["editor"];
    EXPECT_EQ(editor["outcome"], "Completed");
    EXPECT_EQ(editor["frame"], 472);
    EXPECT_EQ(editor["proven"], true);
    EXPECT_EQ(editor["saved"], false);
    EXPECT_EQ(editor["cursor"], nlohmann::json::array({11, 0}));
    EXPECT_EQ(run.state["events"][0]["outcome"], "Completed");

    const std::string shippedProof = readFile(proofPath());
    run = edit(0, "<right>*11 4 t\n" + level0Route() + " . s");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    EXPECT_EQ(run.state["editor"]["proven"], true);
    EXPECT_EQ(readFile(proofPath("level01.demo.bak")), shippedProof);
    // Named and headed as people count the levels: Level 1 is the game's level 0.
    const std::string heading = readFile(proofPath()).substr(0, readFile(proofPath()).find('\n'));
    EXPECT_EQ(heading.rfind("# Level 1 (", 0), 0u) << heading;
    EXPECT_NE(heading.find("run with --warp 1"), std::string::npos) << heading;
    const WendleRun replay = play(0, readFile(proofPath()));
    ASSERT_FALSE(replay.state["events"].empty());
    EXPECT_EQ(replay.state["events"][0]["outcome"], "Completed");
    EXPECT_EQ(replay.state["events"][0]["level"], 0);

    // Any later change is no longer proven.
    run = edit(0, "2");
    EXPECT_EQ(run.state["editor"]["proven"], false);
}

// With no tiles, level 8's first frame meets whatever its backdrop left in front of the
// figure: black kills, a turquoise speck completes. The seventh test-play here meets a
// speck; the replay from the title draws other specks, so the completion proves nothing.
TEST_F(EditorProgramTest, ACompletionThatTheReplayFromTheTitleDoesNotRepeatIsNoProof) {
    std::ofstream(levelPath("LVl11.LVL"), std::ios::binary) << levelText(std::string(120, '0'));
    const std::string shippedProof = readFile(proofPath("level09.demo"));
    const WendleRun run = edit(8, "t*7");
    const auto& editor = run.state["editor"];
    EXPECT_EQ(editor["outcome"], "Completed");
    EXPECT_EQ(editor["frame"], 1);
    EXPECT_EQ(editor["proven"], false);
    EXPECT_EQ(readFile(proofPath("level09.demo")), shippedProof);
}

TEST_F(EditorProgramTest, ADeathALostRaceAndAnEscapeComeBackToTheEditorWithTheirFrame) {
    // Lava just right of the start kills in the first frame.
    WendleRun run = edit(0, "<right> 2 t . . <left>");
    EXPECT_EQ(run.state["editor"]["outcome"], "Died");
    EXPECT_EQ(run.state["editor"]["frame"], 1);
    EXPECT_EQ(run.state["editor"]["cursor"], nlohmann::json::array({0, 0}));  // the editor read the last key
    EXPECT_EQ(run.state["editor"]["proven"], false);

    run = edit(11, "t .900");  // the racer reaches the pellet first
    EXPECT_EQ(run.state["editor"]["outcome"], "LostRace");
    EXPECT_EQ(run.state["editor"]["frame"], 851);

    run = edit(0, "t . . <esc> <right>");
    EXPECT_EQ(run.state["editor"]["outcome"], "Escape");
    EXPECT_EQ(run.state["editor"]["frame"], 3);
    EXPECT_EQ(run.state["editor"]["cursor"], nlohmann::json::array({1, 0}));
    EXPECT_EQ(run.state["ended"], "demo");
    EXPECT_EQ(run.state["events"].size(), 0u);
}

TEST_F(EditorProgramTest, EscapeWithChangesAsksToSave) {
    WendleRun run = edit(0, "<esc> 2 <esc> x");  // no changes: leaves at once
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(run.state["editor"]["saved"], true);

    run = edit(0, "2 <esc> x");  // any other key stays
    EXPECT_EQ(run.state["ended"], "demo");
    EXPECT_EQ(run.state["editor"]["saved"], false);

    run = edit(0, "2 <esc> n");
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(readFile(levelPath()), level1File);

    run = edit(0, "2 <esc> Y");
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    EXPECT_EQ(readFile(levelPath()).substr(0, 3), "2\r\n");
}

// LVl11.LVL is level 1's, 8's and 15's (Levels 2, 9 and 16 on the screen): lava where their
// routes start breaks all three. The message counts as the screen does.
TEST_F(EditorProgramTest, SavingASharedFileSaysWhichOtherLevelsDemosNoLongerComplete) {
    const WendleRun run = edit(1, "<right> 2 s");
    const std::string message = run.state["editor"]["message"];
    EXPECT_NE(message.find("Demos of levels 9 16 now fail."), std::string::npos) << message;
}

TEST_F(EditorProgramTest, AMissingFileStartsAsGrassAndIsWrittenWhereTheGameFindsIt) {
    fs::remove(levelPath("LVl3.LVL"));
    const WendleRun run = edit(2, "s");
    EXPECT_EQ(run.state["editor"]["file"], "old/LVl3.LVL");
    EXPECT_EQ(codesOf(run.state["editor"]), std::string(120, '1'));
    EXPECT_EQ(readFile(levelPath("LVl3.LVL")), levelText(std::string(120, '1')));
}

// Something that cannot be read is never replaced, not even after a conversion.
TEST_F(EditorProgramTest, AFileThatCannotBeReadIsLeftAlone) {
    fs::remove(levelPath("LVl3.LVL"));
    fs::create_directory(levelPath("LVl3.LVL"));
    const WendleRun run = edit(2, "c s 2 s <esc>");
    EXPECT_EQ(run.state["editor"]["editable"], false);
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_TRUE(fs::is_directory(levelPath("LVl3.LVL")));
    EXPECT_FALSE(fs::exists(levelPath("LVl3.LVL.bak")));
}

struct OddCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

class EditorOddFileProgramTest : public EditorProgramTest, public ::testing::WithParamInterface<OddCase> {};

// Every key that would change something, then Escape: the file stays as it was.
TEST_P(EditorOddFileProgramTest, OpensWithoutAChangeOnDiskAndSaysWhy) {
    fs::remove(levelPath("LVl3.LVL"));
    std::ofstream(levelPath("lvl3.lvl"), std::ios::binary) << GetParam().bytes;  // found in any case
    WendleRun run = edit(2, "2 0 u r s t <esc>");
    const auto& editor = run.state["editor"];
    EXPECT_EQ(editor["editable"], false);
    EXPECT_EQ(editor["file"], "old/lvl3.lvl");
    EXPECT_EQ(readFile(levelPath("lvl3.lvl")), GetParam().bytes);
    EXPECT_FALSE(fs::exists(levelPath("lvl3.lvl.bak")));
    EXPECT_EQ(run.state["ended"], "endProgram");
    run = edit(2, ".");
    EXPECT_NE(run.state["editor"]["message"].get<std::string>().find(GetParam().reason), std::string::npos)
        << run.state["editor"]["message"];
    // With the player's word the file is converted and saved in the editor's form.
    run = edit(2, "c s");
    EXPECT_EQ(run.state["editor"]["editable"], true);
    EXPECT_EQ(readFile(levelPath("lvl3.lvl")), levelText(codesOf(run.state["editor"])));
    EXPECT_EQ(readFile(levelPath("lvl3.lvl.bak")), GetParam().bytes);
}

std::string lines(const std::string& code, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += code + "\r\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorOddFileProgramTest,
                         ::testing::Values(OddCase{"TooManyItems", lines("3", 125) + "6\r\n", "125 items"},
                                           OddCase{"NoEndCode", lines("3", 120), "no end code"},
                                           OddCase{"NotACode", lines("3", 60) + "9\r\n" + lines("3", 59) + "6\r\n",
                                                   "not codes"},
                                           OddCase{"Commas", "3,3\r\n" + lines("3", 118) + "6\r\n", "commas"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --edit counts as the screen does: 1 is the first level, 22 the last.
TEST_F(EditorProgramTest, EditsTheLevelsAsTheScreenNumbersThem) {
    struct Case {
        const char* typed;
        int level;
        const char* file;
    };
    for (const Case c : {Case{"1", 0, "old/LVl1.LVL"}, Case{"22", 21, "old/LVl20.LVL"}}) {
        const WendleRun run = runWendle(".", {"--data", data.path().string(), "--edit", c.typed});
        ASSERT_TRUE(run.state.contains("editor")) << c.typed << ": " << run.errors;
        EXPECT_EQ(run.state["editor"]["level"], c.level) << c.typed;
        EXPECT_EQ(run.state["editor"]["file"], c.file) << c.typed;
    }
}

TEST(EditorCommandLine, TakesALevelNumberOnly) {
    EXPECT_EQ(testing::runWendleQuietly({WENDLE_BINARY, "--headless", "--edit", "0"}), 2);
    EXPECT_EQ(testing::runWendleQuietly({WENDLE_BINARY, "--headless", "--edit", "23"}), 2);
    EXPECT_EQ(testing::runWendleQuietly({WENDLE_BINARY, "--headless", "--edit", "x"}), 2);
}

}  // namespace
}  // namespace wendle
