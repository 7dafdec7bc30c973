// A save that fails, or stops as a crash would, at any one of its steps leaves the level
// file whole: the old version or the new one, never a mixture, and never missing.
#include "editor/save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "host/disk_file_system.h"
#include "support/crash_every_step.h"
#include "support/temp_data_folder.h"
#include "support/file_bytes.h"

namespace wendle {
namespace {

using testing::CrashFileSystem;
using testing::fileBytes;
using testing::TempDataFolder;

constexpr std::string_view OldText = "1\r\n6\r\n";
constexpr std::string_view NewText = "2\r\n2\r\n6\r\n";

TEST(EditorSave, WritesTheNewFileAndKeepsTheOldOneAsBak) {
    const TempDataFolder data;
    const auto path = data.path() / "old" / "LVl1.LVL";
    data.writeLevel("LVl1.LVL", OldText);
    auto disk = makeDiskFileSystem();
    EXPECT_EQ(saveAtomically(*disk, path, NewText, true), std::nullopt);
    EXPECT_EQ(fileBytes(path), NewText);
    EXPECT_EQ(fileBytes(data.path() / "old" / "LVl1.LVL.bak"), OldText);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path() / "old"), {}), 2);  // no temporary
}

TEST(EditorSave, MakesTheFolderOfANewFile) {
    const TempDataFolder data;
    const auto path = data.path() / "demos" / "level02.demo";
    auto disk = makeDiskFileSystem();
    EXPECT_EQ(saveAtomically(*disk, path, NewText, true), std::nullopt);
    EXPECT_EQ(fileBytes(path), NewText);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "demos" / "level02.demo.bak"));
}

// A level saved over its old file, keeping it as .bak, and a proof saved into a folder
// that does not exist yet.
struct SaveCase {
    const char* name;
    const char* path;
    std::optional<std::string_view> before;  // the file before the save, if any
};

void PrintTo(const SaveCase& save, std::ostream* out) { *out << save.name; }

const SaveCase SaveCases[] = {
    {"LevelOverItsOldFile", "/data/old/LVl1.LVL", OldText},
    {"ProofIntoANewFolder", "/data/demos/level01.demo", std::nullopt},
};

class EditorSaveSteps : public ::testing::TestWithParam<SaveCase> {
protected:
    EditorSaveSteps() {
        files_.put("/data/old/LVl2.LVL", OldText);  // makes the data folder
        if (GetParam().before) files_.put(path_, *GetParam().before);
    }
    std::filesystem::path backupPath() const { return path_.string() + ".bak"; }

    CrashFileSystem files_;
    std::filesystem::path path_ = GetParam().path;
};

// A failure at any one step is reported, and leaves the file as it was with no
// temporary file beside it.
TEST_P(EditorSaveSteps, AFailureAtAnyStepLeavesTheFileAsItWas) {
    CrashFileSystem counting = files_;
    ASSERT_EQ(saveAtomically(counting, path_, NewText, true), std::nullopt);
    for (int step = 1; step <= counting.steps(); ++step) {
        SCOPED_TRACE("a failure at step " + std::to_string(step));
        CrashFileSystem files = files_;
        files.failAtStep(step);
        const std::optional<std::string> failed = saveAtomically(files, path_, NewText, true);
        const std::optional<std::string> now = files.contents(path_);
        if (failed) {
            EXPECT_EQ(now, GetParam().before) << *failed;
            for (const std::string& name : files.names(path_.parent_path()))
                EXPECT_FALSE(name.ends_with(".tmp")) << name;
        } else {
            EXPECT_EQ(now, NewText);  // only syncing the folder may fail unseen
        }
    }
}

// A crash at any step leaves the file and its .bak each as they were or whole new, and
// a save that returned lasts through a crash.
TEST_P(EditorSaveSteps, ACrashAtAnyStepLeavesTheOldFileOrTheNewOne) {
    const std::optional<std::string> before =
        GetParam().before ? std::optional<std::string>(*GetParam().before) : std::nullopt;
    testing::crashAtEveryStep(
        files_, [&](CrashFileSystem& files) { ASSERT_EQ(saveAtomically(files, path_, NewText, true), std::nullopt); },
        [&](const CrashFileSystem& after, bool returned) {
            const std::optional<std::string> now = after.contents(path_);
            const std::optional<std::string> backup = after.contents(backupPath());
            if (returned) {
                EXPECT_EQ(now, NewText);
                EXPECT_EQ(backup, before);
            } else {
                EXPECT_TRUE(now == before || now == NewText) << now.value_or("(none)");
                EXPECT_TRUE(!backup || backup == before) << *backup;
            }
        });
}

// The editor says "Not saved: " and this: why, for the causes a player can act on.
TEST_P(EditorSaveSteps, AFailureSaysWhyAtEveryStep) {
    CrashFileSystem counting = files_;
    ASSERT_EQ(saveAtomically(counting, path_, NewText, true), std::nullopt);
    const std::pair<int, std::string> causes[] = {
        {ENOSPC, "the disk is full"}, {EROFS, "the disk is read-only"}, {EPERM, "permission denied"}};
    for (const auto& [error, says] : causes) {
        for (int step = 1; step < counting.steps(); ++step) {  // only the last, the folder's sync, passes unseen
            SCOPED_TRACE("a failure at step " + std::to_string(step) + " with " + std::to_string(error));
            CrashFileSystem files = files_;
            files.failAtStep(step, error);
            const std::optional<std::string> failed = saveAtomically(files, path_, NewText, true);
            if (!failed) {
                EXPECT_EQ(files.contents(path_), NewText);  // the .bak's folder sync
                continue;
            }
            EXPECT_TRUE(*failed == says || *failed == says + " (" + path_.parent_path().string() + ")") << *failed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, EditorSaveSteps, ::testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wendle
