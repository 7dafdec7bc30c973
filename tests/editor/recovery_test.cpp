// No lost work: a session a signal stops keeps its unsaved grid in the recovery file,
// the next session offers it (y restores, n keeps the file), and a save clears it. Run
// on the editor itself over a scripted host and the real disk.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "editor/editor.h"
#include "host/disk_file_system.h"
#include "platform/file_system.h"
#include "levels/level_text.h"
#include "editor/recovery.h"
#include "editor/status.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "editor/save.h"
#include "platform/read_limits.h"
#include "support/crash_every_step.h"
#include "support/scripted_host.h"
#include "support/temp_data_folder.h"
#include "support/file_bytes.h"

namespace wendle {
namespace {

using testing::fileBytes;
namespace fs = std::filesystem;
using testing::ScriptedHost;
using testing::TempDataFolder;

const std::string Right("\0M", 2);

class EditorRecovery : public ::testing::Test {
protected:
    EditorRecovery() {
        fs::copy(WENDLE_SOURCE_DATA, data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        original = fileBytes(levelFile());
    }

    fs::path levelFile() const { return data.path() / "old" / "LVl1.LVL"; }
    fs::path folder() const { return data.path() / "state"; }

    // Runs the editor on level 0 with `keys`; with stopAfterKeys, a signal comes once
    // they are all handled, else the keys running out end the session.
    EditorStatus edit(const std::vector<std::string>& keys, bool stopAfterKeys, bool everyChange = false,
                      std::optional<SharedImport> imported = std::nullopt) {
        ScriptedHost host;
        for (const std::string& key : keys) host.type(key);
        host.endWhenQueueEmpty(!stopAfterKeys);
        Platform platform(host, DataFolder(data.path()));
        GameSession session;
        EditorStatus status;
        int polls = 0;
        const int signalAt = static_cast<int>(keys.size()) + 2;
        EditorSetup setup{.level = 0,
                          .files = files.get(),
                          .replayer = nullptr,
                          .recoveryFolder = folder(),
                          .stopRequested = [&] { return stopAfterKeys && ++polls > signalAt; },
                          .recoverEveryChange = everyChange,
                          .copyFrom = std::nullopt,
                          .linker = nullptr,
                          .imported = std::move(imported)};
        try {
            runEditor(platform, session, status, setup);
        } catch (const ProgramEnd&) {}
        return status;
    }

    std::optional<Recovery> kept() const { return RecoveryFile(folder(), levelFile()).read(*files); }

    TempDataFolder data;
    std::unique_ptr<FileSystem> files = makeDiskFileSystem();
    std::string original;
};

TEST_F(EditorRecovery, ASignalKeepsTheUnsavedGridAndTheNextSessionRestoresIt) {
    EditorStatus status = edit({"2", Right, "3"}, true);
    EXPECT_FALSE(status.saved);
    EXPECT_EQ(fileBytes(levelFile()), original);  // the level file is never touched by a signal
    const std::optional<Recovery> recovery = kept();
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->cells[0], '2');
    EXPECT_EQ(recovery->cells[1], '3');
    EXPECT_NE(status.message.find("kept in"), std::string::npos) << status.message;

    // Any key but y or n leaves the question open; y restores the grid, unsaved.
    status = edit({"x", "5"}, false);
    EXPECT_EQ(status.message.rfind("Restore the unsaved edits of " + recovery->written + "? Y/N", 0), 0u)
        << status.message;
    status = edit({"y"}, false);
    EXPECT_EQ(status.cells[0], "2");
    EXPECT_EQ(status.cells[1], "3");
    EXPECT_FALSE(status.saved);
    ASSERT_TRUE(kept());  // until the next save

    // n keeps the file for later; a save of the level clears it.
    status = edit({"n"}, false);
    EXPECT_EQ(status.cells[0], std::string(1, original[0]));
    ASSERT_TRUE(kept());
    status = edit({"y", "s"}, false);
    EXPECT_TRUE(status.saved);
    EXPECT_FALSE(kept());
    EXPECT_FALSE(fs::exists(RecoveryFile(folder(), levelFile()).path()));
    EXPECT_EQ(fileBytes(levelFile()).substr(0, 6), "2\r\n3\r\n");
}

// A program that may end with no warning at all (a page closed) keeps the grid after
// every change, and only while it differs from the saved one.
TEST_F(EditorRecovery, KeptAfterEveryChangeWhileUnsavedWhenAsked) {
    struct Case {
        std::vector<std::string> keys;
        bool everyChange;
        bool kept;
    };
    const Case cases[] = {
        {{"2", Right, "3"}, true, true}, {{"2"}, false, false},         {{"2", "u"}, true, false},
        {{"2", "s"}, true, false},       {{"2", "s", "4"}, true, true},
    };
    for (const Case& c : cases) {
        RecoveryFile(folder(), levelFile()).remove(*files);
        const EditorStatus status = edit(c.keys, false, c.everyChange);
        const std::optional<Recovery> recovery = kept();
        ASSERT_EQ(recovery.has_value(), c.kept) << c.keys.size() << " keys, every change: " << c.everyChange;
        if (!recovery) continue;
        for (std::size_t i = 0; i < status.cells.size(); ++i) {
            EXPECT_EQ(std::string(1, recovery->cells[i]), status.cells[i]) << "cell " << i;
        }
    }
}

// A shared level opened over kept edits: the offer comes after the import, so that it is
// what the screen asks and y answers it; kept edits equal to the import are not offered.
TEST_F(EditorRecovery, TheOfferComesAfterAnImport) {
    edit({"2", Right, "3"}, true);
    const std::optional<Recovery> recovery = kept();
    ASSERT_TRUE(recovery);
    SharedImport imported{};
    imported.cells.fill('1');
    EditorStatus status = edit({}, false, false, imported);
    EXPECT_EQ(status.message.rfind("Restore the unsaved edits of", 0), 0u) << status.message;
    EXPECT_EQ(status.cells[0], "1");
    status = edit({"y"}, false, false, imported);
    EXPECT_EQ(status.cells[0], "2");
    EXPECT_EQ(status.cells[1], "3");

    status = edit({}, false, false, SharedImport{recovery->cells, std::nullopt});
    EXPECT_EQ(status.message.find("Restore"), std::string::npos) << status.message;
}

TEST_F(EditorRecovery, ASignalWithNothingUnsavedWritesNothing) {
    edit({"2", "u"}, true);
    EXPECT_FALSE(fs::exists(folder()));
}

// A file nobody could read is never replaced, not by the edits a signal kept either.
TEST_F(EditorRecovery, AFileThatCannotBeReadOffersNoRecovery) {
    GridCells cells = grassGrid();
    cells[0] = '2';
    ASSERT_EQ(RecoveryFile(folder(), levelFile()).write(*files, cells, "2026-12-21 06:00 UTC"), std::nullopt);
    fs::remove(levelFile());
    fs::create_directory(levelFile());
    const EditorStatus status = edit({"y"}, false);
    EXPECT_EQ(status.message, "Cannot read LVl1.LVL; nothing is written.");
    EXPECT_FALSE(status.editable);
    EXPECT_TRUE(fs::is_directory(levelFile()));
    EXPECT_TRUE(kept());
}

// Only a whole recovery file of this very level file is ever offered: a torn one (a
// crash mid-write on a file system without atomic renames), another data folder's, or
// anything else in its place is not.
TEST_F(EditorRecovery, OnlyAWholeRecoveryOfThisFileIsOffered) {
    const RecoveryFile recovery(folder(), levelFile());
    GridCells cells = grassGrid();
    cells[5] = '5';
    ASSERT_EQ(recovery.write(*files, cells, "2026-12-21 06:00 UTC"), std::nullopt);
    ASSERT_TRUE(recovery.read(*files));
    EXPECT_EQ(recovery.read(*files)->cells, cells);
    EXPECT_EQ(recovery.read(*files)->written, "2026-12-21 06:00 UTC");
    const std::string whole = fileBytes(recovery.path());
    for (const std::size_t cut : {whole.size() / 3, whole.size() - 4}) {
        std::ofstream(recovery.path(), std::ios::binary) << whole.substr(0, cut);
        EXPECT_FALSE(recovery.read(*files)) << cut;
    }
    const TempDataFolder other;
    const RecoveryFile elsewhere(folder(), other.path() / "old" / "LVl1.LVL");
    EXPECT_NE(elsewhere.path(), recovery.path());
    std::ofstream(recovery.path(), std::ios::binary) << whole;
    fs::copy_file(recovery.path(), elsewhere.path());
    EXPECT_FALSE(elsewhere.read(*files));  // names the other folder's file inside
    std::ofstream(recovery.path(), std::ios::binary) << levelFileText(cells);
    EXPECT_FALSE(recovery.read(*files));  // a bare level file is no recovery
}

// The time a recovery file gives is shown in the prompt as the file has it, escaped; a
// file past the cap is no recovery, however it begins.
TEST_F(EditorRecovery, TheTimeIsShownEscapedAndAHugeFileIsNoRecovery) {
    const RecoveryFile recovery(folder(), levelFile());
    const GridCells cells = grassGrid();
    ASSERT_EQ(recovery.write(*files, cells, "06:00\x1b[2J\x07"), std::nullopt);
    ASSERT_TRUE(recovery.read(*files));
    EXPECT_EQ(recovery.read(*files)->written, "06:00\\x1b[2J\\x07");
    const std::string whole = fileBytes(recovery.path());
    const fs::path absolute = fs::absolute(levelFile()).lexically_normal();
    EXPECT_TRUE(recoveryInText(whole, absolute));
    const std::string padded = whole + std::string(read_limits::Recovery.bytes + 1 - whole.size(), '\n');
    EXPECT_FALSE(recoveryInText(padded, absolute));
}

// A crash at any step of writing the recovery file (or a session's .bak) leaves none, the
// one before, or the new one whole; a write that returned lasts through the crash.
TEST(EditorRecoveryCrash, ACrashAtAnyStepLeavesNoneOrAWholeOne) {
    const fs::path level = "/data/old/LVl1.LVL";
    const RecoveryFile recovery("/state/wendle", level);
    GridCells first = grassGrid();
    first[0] = '2';
    GridCells second = grassGrid();
    second[119] = '4';
    testing::CrashFileSystem earlier;
    ASSERT_EQ(recovery.write(earlier, first, "2026-12-21 06:00 UTC"), std::nullopt);
    testing::CrashFileSystem before;  // the earlier recovery file as the disk holds it, lasting
    before.put(level, levelFileText(grassGrid()));
    before.put(recovery.path(), *earlier.contents(recovery.path()));
    testing::crashAtEveryStep(
        before,
        [&](testing::CrashFileSystem& files) {
            ASSERT_EQ(recovery.write(files, second, "2026-12-21 07:00 UTC"), std::nullopt);
            ASSERT_EQ(saveBackup(files, level, "opened"), std::nullopt);
        },
        [&](const testing::CrashFileSystem& after, bool returned) {
            testing::CrashFileSystem reader = after;
            const std::optional<Recovery> kept = recovery.read(reader);
            ASSERT_TRUE(kept);  // the one before stays until the new one is whole
            EXPECT_TRUE(kept->cells == first || kept->cells == second);
            const std::optional<std::string> backup = after.contents(level.string() + ".bak");
            EXPECT_TRUE(!backup || *backup == "opened") << *backup;
            if (returned) {
                EXPECT_EQ(kept->cells, second);
                EXPECT_EQ(backup, "opened");
            }
        });
}

// The recovery file's name is one anybody can work out: a link planted there is replaced
// by the recovery file, and the file it led to keeps its bytes.
TEST(EditorRecoveryLinks, APlantedLinkIsReplacedNotFollowed) {
    const testing::TempDataFolder data;
    const fs::path victim = data.path() / "victim";
    std::ofstream(victim) << "the victim's own bytes";
    const RecoveryFile recovery(data.path() / "state", data.path() / "old" / "LVl1.LVL");
    fs::create_directories(recovery.path().parent_path());
    fs::create_symlink(victim, recovery.path());
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    ASSERT_EQ(recovery.write(*disk, grassGrid(), "2026-12-21 06:00 UTC"), std::nullopt);
    EXPECT_EQ(testing::fileBytes(victim), "the victim's own bytes");
    EXPECT_FALSE(fs::is_symlink(recovery.path()));
    EXPECT_TRUE(recovery.read(*disk));
}

// The .bak is the file as this session opened it, through every later save.
TEST_F(EditorRecovery, TheBackupIsTheFileAsOpenedThroughEverySave) {
    edit({"2", "s", Right, "3", "s", "4", "s"}, false);
    EXPECT_EQ(fileBytes(data.path() / "old" / "LVl1.LVL.bak"), original);
    EXPECT_EQ(fileBytes(levelFile()).substr(0, 6), "2\r\n4\r\n");
    // The next session's first save keeps the file as that session found it.
    const std::string second = fileBytes(levelFile());
    edit({"5", "s", "1", "s"}, false);
    EXPECT_EQ(fileBytes(data.path() / "old" / "LVl1.LVL.bak"), second);
}

}  // namespace
}  // namespace wendle
