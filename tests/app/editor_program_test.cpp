// The level editor as a player meets it, driven by headless demos: editing, undo and
// redo, test-play (completing, dying, Escape), proofs, saving, the save prompt, new
// levels and files the grid cannot hold exactly.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>

#include "support/run_wendle.h"
#include "support/scoped_environment.h"
#include "support/temp_data_folder.h"
#include "support/file_bytes.h"
#include "support/shipped_demo.h"
#include "support/editor_cells.h"

namespace wendle {
namespace {

using testing::editorCellCodes;
using testing::fileBytes;
using testing::runWendle;
using testing::runWendleAndSignal;
using testing::ScopedEnvironment;
using testing::shippedDemo;
using testing::TempDataFolder;
using testing::WendleRun;
namespace fs = std::filesystem;

// The level 0 route of the shipped demo, without its title keys.
std::string level0Route() {
    std::istringstream demo(shippedDemo("level01.demo"));
    std::string line, route;
    int keyLines = 0;
    while (std::getline(demo, line)) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (keyLines++ > 0) route += line + "\n";  // the first line holds "1 1 n"
    }
    return route;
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
        level1File = fileBytes(levelPath());
    }

    // Recovery files go to the test's own folder, never the player's.
    fs::path stateFolder() const { return data.path() / "xdg-state"; }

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
    ScopedEnvironment stateHome{"XDG_STATE_HOME", stateFolder().c_str()};
};

TEST_F(EditorProgramTest, OpensOnTheLevelsFileWithTheCursorTopLeft) {
    const WendleRun run = edit(0, ".");
    const auto& editor = run.state["editor"];
    EXPECT_EQ(editor["level"], 0);
    EXPECT_EQ(editor["file"], "old/LVl1.LVL");
    EXPECT_EQ(editor["cursor"], nlohmann::json::array({0, 0}));
    EXPECT_EQ(levelText(editorCellCodes(editor)), level1File);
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
    std::string expected = editorCellCodes(edit(0, ".").state["editor"]);
    expected[119] = '5';
    expected[107] = '0';
    EXPECT_EQ(editorCellCodes(editor), expected);
    EXPECT_EQ(editor["saved"], false);
    EXPECT_EQ(editor["proven"], false);
    EXPECT_EQ(fileBytes(levelPath()), level1File);  // nothing written without s

    // Undoing every change gets back to the file: saved and proven again.
    run = edit(0, "<right> 2 <right> 2 4 u u u");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    EXPECT_EQ(run.state["editor"]["proven"], true);
}

TEST_F(EditorProgramTest, SavesInTheGamesFormKeepsABackupAndTheGamePlaysIt) {
    // Cell (11, 0) is off the shipped route; the route still completes in the same frame.
    const WendleRun run = edit(0, "<right>*11 4 s");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    const std::string saved = fileBytes(levelPath());
    std::string expected = editorCellCodes(edit(0, ".").state["editor"]);
    EXPECT_EQ(saved, levelText(expected));
    EXPECT_EQ(expected[11], '4');
    EXPECT_EQ(fileBytes(levelPath("LVl1.LVL.bak")), level1File);
    const WendleRun original = runWendle(fileBytes(proofPath()), {"--warp", "1"});
    const WendleRun replayed = play(0, fileBytes(proofPath()));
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

    const std::string shippedProof = fileBytes(proofPath());
    run = edit(0, "<right>*11 4 t\n" + level0Route() + " . s");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    EXPECT_EQ(run.state["editor"]["proven"], true);
    EXPECT_EQ(fileBytes(proofPath("level01.demo.bak")), shippedProof);
    // Named and headed as people count the levels: Level 1 is the game's level 0.
    const std::string heading = fileBytes(proofPath()).substr(0, fileBytes(proofPath()).find('\n'));
    EXPECT_EQ(heading.rfind("# Level 1 (", 0), 0u) << heading;
    EXPECT_NE(heading.find("run with --warp 1"), std::string::npos) << heading;
    const WendleRun replay = play(0, fileBytes(proofPath()));
    ASSERT_FALSE(replay.state["events"].empty());
    EXPECT_EQ(replay.state["events"][0]["outcome"], "Completed");
    EXPECT_EQ(replay.state["events"][0]["level"], 0);

    // Any later change is no longer proven.
    run = edit(0, "2");
    EXPECT_EQ(run.state["editor"]["proven"], false);
}

// Slow play and rewind help a player through; they show nothing about the level at the
// game's pace, nor a route played whole.
TEST_F(EditorProgramTest, AnAssistedTestPlayIsNeverAProof) {
    const struct {
        const char* name;
        std::string keys;  // the route's, after the editor's own keys
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {"slow play", level0Route(), {"--speed", "50"}, "slowed down: no proof"},
        {"a rewind at the first frame", "<backspace> " + level0Route(), {"--rewind"}, "Rewound: no proof"},
    };
    const std::string shippedProof = fileBytes(proofPath());
    for (const auto& test : cases) {
        std::vector<std::string> args{"--data", data.path().string(), "--edit", "1"};
        args.insert(args.end(), test.args.begin(), test.args.end());
        const WendleRun run = runWendle("<right>*11 4 t\n" + test.keys, args);
        const auto& editor = run.state["editor"];
        EXPECT_EQ(editor["outcome"], "Completed") << test.name;
        EXPECT_EQ(editor["frame"], 472) << test.name;
        EXPECT_EQ(editor["saved"], false) << test.name;
        EXPECT_EQ(editor["proven"], false) << test.name;
        EXPECT_EQ(run.state["assisted"], true) << test.name;
        const std::string message = editor["message"];
        EXPECT_NE(message.find(test.says), std::string::npos) << test.name << ": " << message;
        EXPECT_EQ(fileBytes(proofPath()), shippedProof) << test.name;
    }
}

// With no tiles, level 8's first frame meets whatever its backdrop left in front of the
// figure: black kills, a turquoise speck completes. The seventh test-play here meets a
// speck; the replay from the title draws other specks, so the completion proves nothing.
TEST_F(EditorProgramTest, ACompletionThatTheReplayFromTheTitleDoesNotRepeatIsNoProof) {
    std::ofstream(levelPath("LVl11.LVL"), std::ios::binary) << levelText(std::string(120, '0'));
    const std::string shippedProof = fileBytes(proofPath("level09.demo"));
    const WendleRun run = edit(8, "t*7");
    const auto& editor = run.state["editor"];
    EXPECT_EQ(editor["outcome"], "Completed");
    EXPECT_EQ(editor["frame"], 1);
    EXPECT_EQ(editor["proven"], false);
    EXPECT_EQ(fileBytes(proofPath("level09.demo")), shippedProof);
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
    EXPECT_EQ(fileBytes(levelPath()), level1File);

    run = edit(0, "2 <esc> Y");
    EXPECT_EQ(run.state["ended"], "endProgram");
    EXPECT_EQ(run.state["editor"]["saved"], true);
    EXPECT_EQ(fileBytes(levelPath()).substr(0, 3), "2\r\n");
}

// LVl11.LVL is level 1's, 8's and 15's (Levels 2, 9 and 16 on the screen): lava where their
// routes start breaks all three. The message counts as the screen does.
TEST_F(EditorProgramTest, SavingASharedFileSaysWhichOtherLevelsDemosNoLongerComplete) {
    // Saved as it was, every demo that plays the file still completes, the whole game's too.
    EXPECT_EQ(edit(1, "s").state["editor"]["message"], "Saved LVl11.LVL.");
    const WendleRun run = edit(1, "<right> 2 s");
    const std::string message = run.state["editor"]["message"];
    EXPECT_NE(message.find("Failing demos: levels 2, 9, 16, whole game."), std::string::npos) << message;
    // The next session says so as it opens the file, before any save.
    const WendleRun next = edit(8, ".");
    const std::string opened = next.state["editor"]["message"];
    EXPECT_NE(opened.find("Failing demos: levels 2, 9, 16, whole game."), std::string::npos) << opened;
    // Level 0's file is untouched: only the whole game, which plays level 1 too, fails.
    EXPECT_EQ(edit(0, ".").state["editor"]["message"], "Failing demos: whole game.");
}

std::string cellsAfter(std::string cells, const std::vector<std::pair<int, char>>& changes) {
    for (const auto& [index, code] : changes) cells[static_cast<std::size_t>(index)] = code;
    return cells;
}

// A new level is all grass: a fill from a grass cell takes all of it, in one undo step;
// a box from its mark to the cursor too.
TEST_F(EditorProgramTest, AFillAndABoxAreOneUndoStepEach) {
    fs::remove(levelPath("LVl3.LVL"));
    const std::string grass(120, '1');
    const std::string oneLava = cellsAfter(grass, {{12, '2'}});
    EXPECT_EQ(editorCellCodes(edit(2, "<down> 2 <up> f").state["editor"]), std::string(120, '2'));
    EXPECT_EQ(editorCellCodes(edit(2, "<down> 2 <up> f u").state["editor"]), oneLava);

    const std::string box = "<down> 2 <up> b <right>*3 <down>*2 b";
    std::string boxed = grass;
    for (int row = 0; row < 3; ++row) boxed.replace(static_cast<std::size_t>(row * 12), 4, "2222");
    EXPECT_EQ(editorCellCodes(edit(2, box).state["editor"]), boxed);
    const WendleRun undone = edit(2, box + " u");
    EXPECT_EQ(editorCellCodes(undone.state["editor"]), oneLava);
    EXPECT_EQ(editorCellCodes(edit(2, box + " u u").state["editor"]), grass);
    // Escape drops a mark instead of leaving; x asks first and clears to the tile.
    EXPECT_EQ(edit(2, "b <esc>").state["ended"], "demo");
    EXPECT_EQ(editorCellCodes(edit(2, "5 x n").state["editor"]), cellsAfter(grass, {{0, '5'}}));
    EXPECT_EQ(editorCellCodes(edit(2, "5 x y").state["editor"]), std::string(120, '5'));
    EXPECT_EQ(editorCellCodes(edit(2, "5 x y u").state["editor"]), cellsAfter(grass, {{0, '5'}}));
}

TEST_F(EditorProgramTest, CopiesAnotherLevelsCellsInAsOneStep) {
    fs::remove(levelPath("LVl3.LVL"));
    const std::string level0 = editorCellCodes(edit(0, ".").state["editor"]);
    WendleRun run = runWendle(".", {"--data", data.path().string(), "--edit", "3", "--from", "1"});
    EXPECT_EQ(editorCellCodes(run.state["editor"]), level0);
    EXPECT_EQ(run.state["editor"]["saved"], false);
    run = runWendle("u", {"--data", data.path().string(), "--edit", "3", "--from", "1"});
    EXPECT_EQ(editorCellCodes(run.state["editor"]), std::string(120, '1'));
    run = edit(2, "o 1 <enter>");  // the key: levels as the screen counts them
    EXPECT_EQ(editorCellCodes(run.state["editor"]), level0);
    run = edit(2, "o 2 3 <enter>");
    EXPECT_EQ(editorCellCodes(run.state["editor"]), std::string(120, '1'));
    EXPECT_EQ(testing::runWendleQuietly({WENDLE_BINARY, "--headless", "--from", "1"}), 2);  // only with --edit
    EXPECT_EQ(testing::runWendleQuietly({WENDLE_BINARY, "--headless", "--edit", "3", "--from", "0"}), 2);
}

// Lava right of the start kills in the first frame: the cell in front is marked on the
// screen and named in the message in people's numbers, in the state file from 0.
TEST_F(EditorProgramTest, ADeathInTestPlayIsMarkedAtItsCell) {
    const WendleRun run = edit(0, "<right> 2 <left> t . .");
    const auto& editor = run.state["editor"];
    EXPECT_EQ(editor["death"]["cell"], nlohmann::json::array({1, 0}));
    EXPECT_EQ(editor["death"]["cause"], "lava");
    const std::string message = editor["message"];
    EXPECT_NE(message.find("lava at cell 2,1"), std::string::npos) << message;
    EXPECT_EQ(run.pixel(115, 55), 15);  // the mark's cross, in white
    EXPECT_EQ(run.pixel(120, 58), 12);  // and its outline, in light red
    const WendleRun before = edit(0, "<right> 2 <left>");
    EXPECT_NE(before.pixel(115, 55), 15);
    EXPECT_NE(before.pixel(120, 58), 12);
}

// Going on after a death starts where the figure stood before its last move, and is
// never a proof; T starts again from the level's start.
TEST_F(EditorProgramTest, TestPlayGoesOnFromTheLastSafeSpotOrRestarts) {
    fs::remove(levelPath("LVl3.LVL"));
    // Level 2 as grass with lava in the fourth row: moving down dies there.
    // Level 2 starts at the top left facing down: twelve steps down reach the lava.
    const std::string down = " . a .30 a .30 a .30 a .30 a .30 a .30 a .30 a .30 a .30 a .30 a .30 a .30";
    const std::string demo = "<down>*3 2 <up>*3 t" + down;
    WendleRun run = edit(2, demo);
    ASSERT_EQ(run.state["editor"]["outcome"], "Died");
    const int firstFrame = run.state["editor"]["frame"];
    std::string message = run.state["editor"]["message"];
    EXPECT_NE(message.find(": lava at cell 1,4."), std::string::npos) << message;
    EXPECT_NE(message.find("t goes on from cell 1,3"), std::string::npos) << message;
    run = edit(2, demo + " t . a .30 a .30 a .30");
    message = run.state["editor"]["message"];
    EXPECT_EQ(message.rfind("Test-play from cell 1,3: Died", 0), 0u) << message;
    EXPECT_LT(run.state["editor"]["frame"], firstFrame);  // a step or two from the lava, not twelve
    run = edit(2, demo + " T" + down);
    message = run.state["editor"]["message"];
    EXPECT_EQ(message.rfind("Test-play: Died in frame " + std::to_string(firstFrame), 0), 0u) << message;
}

TEST_F(EditorProgramTest, TestPlayFromTheCursorIsNeverAProof) {
    // One cell left of the pellet, facing right: one step right completes.
    const WendleRun run = edit(0, "<right>*10 <down>*9 g . p .30");
    const auto& editor = run.state["editor"];
    EXPECT_EQ(editor["outcome"], "Completed");
    EXPECT_EQ(editor["proven"], true);  // the shipped proof still holds: the grid is unchanged
    const std::string message = editor["message"];
    EXPECT_EQ(message.rfind("Test-play from cell 11,10: Completed", 0), 0u) << message;
    EXPECT_NE(message.find("no proof"), std::string::npos) << message;
    EXPECT_EQ(fileBytes(proofPath()), shippedDemo("level01.demo"));
}

int pixelsOfColour(const WendleRun& run, int colour) {
    int count = 0;
    for (int y = 50; y <= 150; ++y) {
        for (int x = 100; x <= 220; ++x) count += run.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// The level's own setup over the playfield, drawn by the editor alone: level 13's lasers
// (dashed light cyan), level 11's racer (light green); v hides them, and the game never
// draws them in its own play, test-play included.
TEST_F(EditorProgramTest, TheOverlayShowsLasersAndSnailsInTheEditorOnly) {
    constexpr int LaserColour = 11;
    constexpr int RacerPathColour = 10;
    EXPECT_GT(pixelsOfColour(edit(13, "."), LaserColour), 40);
    EXPECT_EQ(pixelsOfColour(edit(13, "v"), LaserColour), 0);
    EXPECT_GT(pixelsOfColour(edit(11, "."), RacerPathColour), 40);
    EXPECT_EQ(pixelsOfColour(edit(11, "v"), RacerPathColour), 0);
    EXPECT_EQ(pixelsOfColour(play(13, "1 1 n ."), LaserColour), 0);
    EXPECT_EQ(pixelsOfColour(edit(13, "t . ."), LaserColour), 0);  // the test-play's own screen
}

// A signal cannot wait for an answer: the unsaved grid goes to the recovery file and the
// run ends at once with its state file; the next session offers it back.
TEST_F(EditorProgramTest, ASignalKeepsTheUnsavedGridForTheNextSession) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        fs::remove_all(stateFolder());
        const WendleRun stopped =
            runWendleAndSignal("2 .100000000", signal, 0.5, {"--data", data.path().string(), "--edit", "1"});
        EXPECT_EQ(stopped.status, 0) << stopped.errors;
        EXPECT_EQ(stopped.state["ended"], "endProgram");
        EXPECT_EQ(fileBytes(levelPath()), level1File);
        const std::string message = stopped.state["editor"]["message"];
        EXPECT_NE(message.find("kept in " + (stateFolder() / "wendle").string()), std::string::npos) << message;
        const WendleRun offered = edit(0, ".");
        EXPECT_EQ(offered.state["editor"]["message"].get<std::string>().rfind("Restore the unsaved edits of ", 0), 0u)
            << offered.state["editor"]["message"];
        const WendleRun restored = edit(0, "y");
        EXPECT_EQ(editorCellCodes(restored.state["editor"])[0], '2');
        EXPECT_EQ(restored.state["editor"]["saved"], false);
    }
}

TEST_F(EditorProgramTest, AMissingFileStartsAsGrassAndIsWrittenWhereTheGameFindsIt) {
    fs::remove(levelPath("LVl3.LVL"));
    const WendleRun run = edit(2, "s");
    EXPECT_EQ(run.state["editor"]["file"], "old/LVl3.LVL");
    EXPECT_EQ(editorCellCodes(run.state["editor"]), std::string(120, '1'));
    EXPECT_EQ(fileBytes(levelPath("LVl3.LVL")), levelText(std::string(120, '1')));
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
    EXPECT_EQ(fileBytes(levelPath("lvl3.lvl")), GetParam().bytes);
    EXPECT_FALSE(fs::exists(levelPath("lvl3.lvl.bak")));
    EXPECT_EQ(run.state["ended"], "endProgram");
    run = edit(2, ".");
    EXPECT_NE(run.state["editor"]["message"].get<std::string>().find(GetParam().reason), std::string::npos)
        << run.state["editor"]["message"];
    // With the player's word the file is converted and saved in the editor's form.
    run = edit(2, "c s");
    EXPECT_EQ(run.state["editor"]["editable"], true);
    EXPECT_EQ(fileBytes(levelPath("lvl3.lvl")), levelText(editorCellCodes(run.state["editor"])));
    EXPECT_EQ(fileBytes(levelPath("lvl3.lvl.bak")), GetParam().bytes);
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

// Files in forms the game cannot read as meant: each opens with a whole state file that
// says why, converts keeping every cell, and u takes the conversion back until a save.
struct MendCase {
    const char* name;
    std::string bytes;
    const char* reason;
};

class EditorMendProgramTest : public EditorProgramTest, public ::testing::WithParamInterface<MendCase> {};

TEST_P(EditorMendProgramTest, OpensConvertsAndUndoesWithAWholeStateFile) {
    std::ofstream(levelPath("LVl3.LVL"), std::ios::binary) << GetParam().bytes;
    WendleRun run = edit(2, ".");
    ASSERT_TRUE(run.state.is_object());
    EXPECT_EQ(run.state["editor"]["editable"], false);
    EXPECT_NE(run.state["editor"]["message"].get<std::string>().find(GetParam().reason), std::string::npos)
        << run.state["editor"]["message"];
    EXPECT_EQ(run.status, 0);

    run = edit(2, "c");
    ASSERT_TRUE(run.state.is_object());
    EXPECT_EQ(run.state["editor"]["editable"], true);
    EXPECT_EQ(run.state["editor"]["saved"], false);
    const std::string converted = editorCellCodes(run.state["editor"]);
    if (std::string(GetParam().name) != "Binary") {
        EXPECT_EQ(converted, std::string(60, '3') + std::string(60, '2'));
    }

    run = edit(2, "c 4 u u");  // the edit, then the conversion
    EXPECT_EQ(run.state["editor"]["editable"], false);
    EXPECT_NE(run.state["editor"]["message"].get<std::string>().find("Conversion taken back"), std::string::npos);
    run = edit(2, "c 4 u u r r");  // both back again
    EXPECT_EQ(run.state["editor"]["editable"], true);
    EXPECT_EQ(editorCellCodes(run.state["editor"])[0], '4');
    run = edit(2, "c s u");  // saved: the conversion stays
    EXPECT_EQ(run.state["editor"]["editable"], true);
    EXPECT_EQ(fileBytes(levelPath("LVl3.LVL")), levelText(converted));
    EXPECT_EQ(fileBytes(levelPath("LVl3.LVL.bak")), GetParam().bytes);
}

std::string utf16Le(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) bytes += std::string{c, '\0'};
    return bytes;
}

std::string binaryBytes() {
    std::string bytes;
    for (int i = 0; i < 700; ++i) bytes += static_cast<char>((i * 151 + 7) % 256);
    return bytes;
}

std::string halfRoadHalfLava() {
    std::string text;
    for (int i = 0; i < 120; ++i) text += i < 60 ? "3\n" : "2\n";
    return text + "6\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorMendProgramTest,
    ::testing::Values(MendCase{"LineFeedsOnly", halfRoadHalfLava(), "LF alone"},
                      MendCase{"Utf16", utf16Le(levelText(std::string(60, '3') + std::string(60, '2'))), "UTF-16"},
                      MendCase{"Binary", binaryBytes(), "Can't edit"}),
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
