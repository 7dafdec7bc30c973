// The editor's share links as a level maker meets them: `l` gives the link --share gives
// (with the proof while the grid is proven), and --import opens a code's cells as an
// unsaved change that only `s` writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/shared_levels.h"
#include "share/share_code.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"
#include "support/run_wendle.h"
#include "support/temp_data_folder.h"
#include "support/file_bytes.h"
#include "support/editor_cells.h"

namespace wendle {
namespace {

using testing::BadCommandLine;
using testing::editorCellCodes;
using testing::fileBytes;
using testing::runWendle;
using testing::TempDataFolder;
using testing::WendleRun;
namespace fs = std::filesystem;

// Runs the whole program in its editor on a temporary copy of the game data, then compares the
// state it reports and the level file on disk with what the sharing functions work out in the test
// itself. The fixture makes a new copy for each test and keeps the level file's first bytes, which
// shows whether a run wrote to it. Each test uses the same level, whose typed number is one higher
// than the constant here.
constexpr int LakeLevel = 5;              // as the game numbers it: LVl6.LVL
// Cells are numbered row by row, twelve to a row, so 12 is the first cell of the second row.
constexpr std::size_t BelowStart = 12;    // the first cell the lake's demo walks onto
constexpr std::size_t OffTheRoute = 119;  // the bottom right corner

class EditorLinkTest : public ::testing::Test {
protected:
    EditorLinkTest() {
        // Files of the same name already in the temporary folder are replaced, so the shipped data
        // wins.
        fs::copy(WENDLE_SOURCE_DATA, data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        lakeFile = fileBytes(lakePath());
    }

    fs::path lakePath() const { return data.path() / "old" / "LVl6.LVL"; }

    WendleRun edit(const std::string& demo, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{"--data", data.path().string(), "--edit", std::to_string(LakeLevel + 1)};
        args.insert(args.end(), more.begin(), more.end());
        return runWendle(demo, args);
    }

    // Reads the data folder afresh on each call, so a test must call this before it alters the
    // level file or the demo.
    SharedLevel lake() const { return readShareCode(shareLevelOfData(data.path(), LakeLevel + 1).code); }

    TempDataFolder data;
    std::string lakeFile;
};

TEST_F(EditorLinkTest, LGivesTheLinkShareGivesWithItsProofAndWithoutOnceChanged) {
    const WendleRun run = edit("l");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::string shared = shareLinkOf(DefaultShareBase, shareLevelOfData(data.path(), LakeLevel + 1).code);
    EXPECT_EQ(run.state["editor"]["link"], shared);
    // Without this check the comparison above would also pass if both links lacked a proof.
    EXPECT_TRUE(readShareCode(shareCodeInText(shared)).proof.has_value());

    // Eleven steps right and nine down from the top left reach cell 9 * 12 + 11 = 119, where 4 is
    // typed before the link is asked for.
    const WendleRun changed = edit("<right>*11 <down>*9 4 l");
    const SharedLevel level = readShareCode(shareCodeInText(changed.state["editor"]["link"].get<std::string>()));
    EXPECT_EQ(level.level, LakeLevel + 1);
    EXPECT_EQ(level.cells[OffTheRoute], '4');
    EXPECT_EQ(std::string(level.cells.begin(), level.cells.end()), editorCellCodes(changed.state["editor"]));
    EXPECT_FALSE(level.proof) << "an unproven grid's link carries no proof";
    EXPECT_EQ(fileBytes(lakePath()), lakeFile);
}

// A save replays the level's proof on what it wrote, as --share does: an edit off the
// proof's route keeps the grid proven, and its link is the one --share gives.
TEST_F(EditorLinkTest, ASaveKeepsTheProofThatStillCompletesAndLGivesTheLinkShareGives) {
    struct Case {
        const char* keys;  // an edit, then s and l
        bool proven;
    };
    const Case cases[] = {
        {.keys = "<right>*11 <down>*9 4 s l", .proven = true},  // the corner, off the route
        {.keys = "<down> 2 s l", .proven = false},              // lava on the route's first step
    };
    const fs::path proof = data.path() / "demos" / "level06.demo";
    const std::string shippedProof = fileBytes(proof);
    for (const Case& c : cases) {
        std::ofstream(lakePath(), std::ios::binary) << lakeFile;
        const WendleRun run = edit(c.keys);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.state["editor"]["saved"], true) << c.keys;
        EXPECT_EQ(run.state["editor"]["proven"], c.proven) << c.keys;
        const std::string shared = shareLinkOf(DefaultShareBase, shareLevelOfData(data.path(), LakeLevel + 1).code);
        EXPECT_EQ(run.state["editor"]["link"], shared) << c.keys;
        EXPECT_EQ(readShareCode(shareCodeInText(shared)).proof.has_value(), c.proven) << c.keys;
        // The proof on disk is the one that still holds: nothing to write again.
        EXPECT_EQ(fileBytes(proof), shippedProof) << c.keys;
        EXPECT_FALSE(fs::exists(proof.string() + ".bak")) << c.keys;
    }
}

TEST_F(EditorLinkTest, ImportIsAnUnsavedChangeThatOnlySWrites) {
    SharedLevel level = lake();
    level.cells[BelowStart] = '2';
    // The proof belonged to the cells before the change, so it is dropped and the link carries the
    // grid alone.
    level.proof.reset();
    const std::string link = shareLinkOf(DefaultShareBase, shareCodeOf(level));
    const std::string cells(level.cells.begin(), level.cells.end());

    const WendleRun opened = edit(".", {"--import", link});
    ASSERT_EQ(opened.status, 0) << opened.errors;
    EXPECT_EQ(editorCellCodes(opened.state["editor"]), cells);
    EXPECT_EQ(opened.state["editor"]["saved"], false);
    EXPECT_EQ(opened.state["editor"]["proven"], false);
    EXPECT_EQ(fileBytes(lakePath()), lakeFile);

    // The first run left the file as it was, so this one starts from the same data and differs
    // only in pressing s.
    const WendleRun saved = edit("s", {"--import", link});
    EXPECT_EQ(saved.state["editor"]["saved"], true);
    EXPECT_EQ(fileBytes(lakePath()), levelFileOfSharedCells(level.cells));
}

TEST_F(EditorLinkTest, AnImportedProofThatHoldsProvesTheGrid) {
    // The link is built first, while the level file and its demo are still intact; the next two
    // lines spoil one and remove the other.
    const std::string link = shareLinkOf(DefaultShareBase, shareCodeOf(lake()));
    std::ofstream(lakePath(), std::ios::binary) << std::string(120, '1') << "6";  // one item: no grid at all
    fs::remove(data.path() / "demos" / "level06.demo");
    const WendleRun run = edit(".", {"--import", link});
    EXPECT_EQ(run.state["editor"]["saved"], false);
    // With the level's demo gone from the folder, the proof has to come from the link.
    EXPECT_EQ(run.state["editor"]["proven"], true);
}

TEST_F(EditorLinkTest, ABadImportStartsNothing) {
    const WendleRun run = edit(".", {"--import", "W1.notacode"});
    EXPECT_EQ(run.status, BadCommandLine);
    EXPECT_NE(run.errors.find("share code refused"), std::string::npos) << run.errors;
    // A null state means the run left no state file, so the editor never opened.
    EXPECT_TRUE(run.state.is_null());
}

}  // namespace
}  // namespace wendle
