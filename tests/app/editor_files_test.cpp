// The editor's files as a player meets them on the disk: a save cut short leaves a newer
// copy that the next session offers, a level that is a link stays one through a save.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/editor_cells.h"
#include "support/file_bytes.h"
#include "support/run_wendle.h"
#include "support/scoped_environment.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;
using testing::editorCellCodes;
using testing::editorLevelText;
using testing::fileBytes;
using testing::runWendle;
using testing::ScopedEnvironment;
using testing::TempDataFolder;
using testing::WendleRun;

class EditorFilesTest : public ::testing::Test {
protected:
    EditorFilesTest() {
        data.copyFrom(WENDLE_SOURCE_DATA);
        levelBefore = fileBytes(levelPath());
    }

    fs::path levelPath() const { return data.path() / "old" / "LVl1.LVL"; }

    WendleRun edit(const std::string& demo) {
        WendleRun run = runWendle(demo, {"--data", data.path().string(), "--edit", "1"});
        EXPECT_TRUE(run.state.contains("editor")) << run.errors;
        return run;
    }

    // A temporary of ours, written after the level, as a save killed before its rename leaves.
    fs::path leaveNewerCopy(const std::string& codes) const {
        const fs::path copy = levelPath().parent_path() / ".LVl1.LVL.k3x9q2.tmp";
        std::ofstream(copy, std::ios::binary) << editorLevelText(codes);
        fs::last_write_time(copy, fs::last_write_time(levelPath()) + std::chrono::seconds(10));
        return copy;
    }

    TempDataFolder data;
    std::string levelBefore;
    ScopedEnvironment stateHome{"XDG_STATE_HOME", (data.path() / "xdg-state").c_str()};
};

TEST_F(EditorFilesTest, ANewerCopyIsOfferedUntilAnsweredThenGone) {
    const std::string copied(120, '2');
    const fs::path copy = leaveNewerCopy(copied);
    const WendleRun asked = edit(". x .");  // any other key asks again
    EXPECT_EQ(asked.state["editor"]["message"], "A newer unsaved copy of LVl1.LVL was found. Restore? Y/N");
    EXPECT_TRUE(fs::exists(copy));

    const WendleRun restored = edit("y");
    EXPECT_EQ(editorCellCodes(restored.state["editor"]), copied);
    EXPECT_EQ(restored.state["editor"]["saved"], false);
    EXPECT_EQ(restored.state["editor"]["message"], "Restored the newer copy of LVl1.LVL; s saves it. u takes it back.");
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(fileBytes(levelPath()), levelBefore);

    leaveNewerCopy(copied);
    const WendleRun dropped = edit("n");
    EXPECT_EQ(editorLevelText(editorCellCodes(dropped.state["editor"])), levelBefore);
    EXPECT_EQ(dropped.state["editor"]["saved"], true);
    EXPECT_EQ(dropped.state["editor"]["message"], "The newer copy of LVl1.LVL is dropped.");
    EXPECT_FALSE(fs::exists(copy));
}

// A level kept elsewhere and linked into the data folder: the save replaces the file the
// link leads to, and the link stays.
TEST_F(EditorFilesTest, ALevelThatIsALinkIsSavedThroughIt) {
    const fs::path kept = data.path() / "mine" / "first.LVL";
    fs::create_directories(kept.parent_path());
    fs::rename(levelPath(), kept);
    fs::create_symlink(kept, levelPath());
    const WendleRun run = edit("<right>*11 4 s");
    ASSERT_EQ(run.state["editor"]["saved"], true) << run.state["editor"]["message"];
    EXPECT_EQ(fs::read_symlink(levelPath()), kept);
    EXPECT_EQ(editorLevelText(editorCellCodes(run.state["editor"])), fileBytes(kept));
    EXPECT_NE(fileBytes(kept), levelBefore);
    EXPECT_EQ(fileBytes(levelPath().string() + ".bak"), levelBefore);
    EXPECT_EQ(std::distance(fs::directory_iterator(kept.parent_path()), {}), 1);  // no temporary left
}

// A save through the link was cut short beside the file it leads to: that is where the
// newer copy is found, and a leftover beside the link goes too.
TEST_F(EditorFilesTest, ALinkedLevelsNewerCopyIsFoundBesideItsFile) {
    const fs::path kept = data.path() / "mine" / "first.LVL";
    fs::create_directories(kept.parent_path());
    fs::rename(levelPath(), kept);
    fs::create_symlink(kept, levelPath());
    const fs::path copy = kept.parent_path() / ".first.LVL.k3x9q2.tmp";
    std::ofstream(copy, std::ios::binary) << editorLevelText(std::string(120, '3'));
    fs::last_write_time(copy, fs::last_write_time(kept) + std::chrono::seconds(10));
    const fs::path stale = levelPath().parent_path() / "LVl1.LVL.tmp";
    std::ofstream(stale, std::ios::binary) << "torn";

    const WendleRun run = edit("y");
    EXPECT_EQ(editorCellCodes(run.state["editor"]), std::string(120, '3'));
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(fs::exists(stale));
}

}  // namespace
}  // namespace wendle
