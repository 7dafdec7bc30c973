// Writes on the real disk that nothing planted beside a file can turn: links (to a file,
// dangling) and plain files at every name a write could use are passed over unchanged,
// and a file is only ever written whole under its name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/disk_file_system.h"
#include "host/output_file.h"
#include "platform/atomic_file.h"
#include "support/crash_every_step.h"
#include "support/file_bytes.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::TempDataFolder;

// Runs the two ways of writing a file, the bare atomic write and a run's output, against a real
// temporary folder and against a simulated disk that can crash or fail at a chosen step. Both go
// through a FileSystem, which supplies the fresh text that names the temporary, so a test that
// knows the texts can occupy those names beforehand. The checks then compare the target, whatever
// was planted and the names left in the folder.
constexpr std::string_view OldText = "old text\n";
constexpr std::string_view NewText = "new text, longer than the old\n";
constexpr std::string_view VictimText = "the victim's own bytes\n";

// Fresh texts a test knows in advance: aa, bb, cc, ...
std::function<std::string()> knownFreshTexts() {
    // The counter lives inside the returned function, so a new call to knownFreshTexts starts
    // again at aa. After zz it wraps round to aa.
    return [next = 0]() mutable {
        const char letter = static_cast<char>('a' + next++ % 26);
        return std::string(2, letter);
    };
}

mode_t modeOf(const fs::path& path) {
    // lstat reads a link's own mode instead of its target's. The zeroed struct makes a path that
    // can't be read give mode 0.
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

mode_t umaskNow() {
    // The mask can only be read by setting it, so it is cleared and put straight back. It belongs
    // to the whole process: a file made by another thread in between would get no mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

void writeText(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Writer {
    const char* name;
    std::function<void(FileSystem&, const fs::path&)> write;
};

void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

// The two report failure differently: the atomic write returns an error, checked here, while the
// run output throws. A failed ASSERT leaves only the lambda, so the test body still goes on to its
// own checks.
const Writer Writers[] = {
    {"atomic write", [](FileSystem& files,
                        const fs::path& path) { ASSERT_EQ(writeFileAtomically(files, path, NewText), std::nullopt); }},
    {"run output", [](FileSystem& files, const fs::path& path) { writeOutputFile(files, path, NewText, "the file"); }},
};

class PlantedNames : public ::testing::TestWithParam<Writer> {
protected:
    PlantedNames() {
        fs::create_directories(folder_);
        fs::create_directories(elsewhere_);
        writeText(target_, OldText);
        for (const auto& victim : {victim_, oldNameVictim_}) writeText(victim, VictimText);
        // The first three fresh texts are occupied in three ways: aa by a link to a real file, bb
        // by a link to nothing and cc by a plain file. A writer that followed aa would change the
        // victim, and one that followed bb would create missing_. The fixed .tmp name has its own
        // victim, so a failure shows which link was followed.
        fs::create_symlink(victim_, temporaryPathFor(target_, "aa"));
        fs::create_symlink(missing_, temporaryPathFor(target_, "bb"));
        writeText(temporaryPathFor(target_, "cc"), "planted");
        fs::create_symlink(oldNameVictim_, target_.string() + ".tmp");
    }

    // Must stay first: members are initialised in the order they are declared, and the paths below
    // are built from this folder.
    TempDataFolder data_;
    fs::path folder_ = data_.path() / "levels";
    fs::path elsewhere_ = data_.path() / "elsewhere";
    fs::path target_ = folder_ / "LVl1.LVL";
    fs::path victim_ = elsewhere_ / "victim";
    fs::path oldNameVictim_ = elsewhere_ / "other victim";
    fs::path missing_ = elsewhere_ / "made through a dangling link";
};

TEST_P(PlantedNames, TurnNoWriteAndAreLeftAsTheyWere) {
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem(knownFreshTexts());
    GetParam().write(*disk, target_);
    EXPECT_EQ(fileBytes(target_), NewText);
    EXPECT_FALSE(fs::is_symlink(target_));
    // The finished file has ordinary permissions, not the temporary's private ones: with a mask of
    // 022 that is 0644, with 077 it is 0600.
    EXPECT_EQ(modeOf(target_), 0644 & ~umaskNow());
    EXPECT_EQ(fileBytes(victim_), VictimText);
    EXPECT_EQ(fileBytes(oldNameVictim_), VictimText);
    EXPECT_FALSE(fs::exists(missing_));
    EXPECT_EQ(fs::read_symlink(temporaryPathFor(target_, "aa")), victim_);
    EXPECT_EQ(fs::read_symlink(temporaryPathFor(target_, "bb")), missing_);
    EXPECT_EQ(fileBytes(temporaryPathFor(target_, "cc")), "planted");
    EXPECT_EQ(fs::read_symlink(target_.string() + ".tmp"), oldNameVictim_);
    EXPECT_FALSE(fs::exists(temporaryPathFor(target_, "dd")));  // the one it used
}

INSTANTIATE_TEST_SUITE_P(Writers, PlantedNames, ::testing::ValuesIn(Writers), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "atomic write" becomes
    // "atomicwrite".
    std::erase(name, ' ');
    return name;
});

// A write replaces a link at the name with the file; a run's output goes through it to
// the file it leads to, which is replaced beside itself while the link stays.
TEST(LinkedNames, AreReplacedByAWriteAndFollowedByARunsOutput) {
    const TempDataFolder data;
    const fs::path linked = data.path() / "linked.json", file = data.path() / "old" / "real.json";
    // writeText makes no folders; old/ is already there in a fresh TempDataFolder.
    writeText(file, OldText);
    fs::create_symlink(file, linked);
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();

    writeOutputFile(*disk, linked, NewText, "the state file");
    EXPECT_EQ(fs::read_symlink(linked), file);
    EXPECT_EQ(fileBytes(file), NewText);
    // The folder holds the real file and nothing else, so the temporary made beside it is gone.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(file.parent_path()), {}), std::vector<fs::path>{file});

    // The old text goes back first, so that a write passing through the link would show up in the
    // real file.
    writeText(file, OldText);
    ASSERT_EQ(writeFileAtomically(*disk, linked, NewText), std::nullopt);
    EXPECT_FALSE(fs::is_symlink(linked));
    EXPECT_EQ(fileBytes(linked), NewText);
    EXPECT_EQ(fileBytes(file), OldText);
}

// Only a plain file (or none) is ever replaced by a run's output: /dev/null stays a device.
TEST(RunOutputs, RefuseWhatIsNoPlainFileAndProbeWithoutATrace) {
    const TempDataFolder data;
    const fs::path toDevice = data.path() / "to-null";
    fs::create_symlink("/dev/null", toDevice);
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    // A device, a link that leads to one, and a folder: the probe and the write must refuse all
    // three.
    for (const fs::path& path : {fs::path("/dev/null"), toDevice, data.path() / "old"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(checkOutputWritable(*disk, path, "the file"), std::runtime_error);
        try {
            writeOutputFile(*disk, path, NewText, "the file");
            ADD_FAILURE() << "written";
        } catch (const std::runtime_error& error) {
            // The message names the path that was asked for, so for the link it says to-null and
            // not /dev/null.
            EXPECT_EQ(std::string(error.what()), "cannot write the file " + path.string() + ": not a plain file");
        }
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const fs::path fresh = data.path() / "state.json";
    checkOutputWritable(*disk, fresh, "");
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(data.path()), {}).size(), 2u);  // old/ and the link
    try {
        checkOutputWritable(*disk, data.path() / "missing" / "state.json", "");
        ADD_FAILURE() << "a missing folder passed";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no such file or directory"), std::string::npos) << error.what();
    }
}

TEST(RunOutputs, ACrashAtAnyStepLeavesTheOldFileOrTheNewOne) {
    const fs::path path = "/runs/out.demo";
    testing::CrashFileSystem before;
    before.put(path, OldText);
    testing::crashAtEveryStep(
        before, [&](testing::CrashFileSystem& files) { writeOutputFile(files, path, NewText, "the demo file"); },
        [&](const testing::CrashFileSystem& after, bool returned) {
            const std::optional<std::string> now = after.contents(path);
            // Once the write has returned, only the new text will do; a crash before that may
            // leave either text. A missing or partly written file fails in both cases.
            EXPECT_TRUE(now == NewText || (!returned && now == OldText)) << now.value_or("(none)");
        });
}

TEST(RunOutputs, AFailedWriteSaysWhyAndLeavesTheOldFileWhole) {
    const fs::path path = "/runs/out.demo";
    testing::CrashFileSystem files;
    files.put(path, OldText);
    files.failAtStep(2, ENOSPC);  // half the bytes reach the temporary, as on a disk filling up
    try {
        writeOutputFile(files, path, NewText, "the demo file");
        ADD_FAILURE() << "written on a full disk";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write the demo file /runs/out.demo: the disk is full");
    }
    EXPECT_EQ(files.contents(path), OldText);
    // The half-written temporary is removed as well, not just kept away from the name.
    EXPECT_EQ(files.names("/runs"), std::vector<std::string>{"out.demo"});
}

TEST(DiskTemporaries, AreMadeForTheOwnerAloneUntilWhole) {
    const TempDataFolder data;
    const std::unique_ptr<FileSystem> disk = makeDiskFileSystem();
    const fs::path temporary = temporaryPathFor(data.path() / "settings.ini", disk->freshText());
    ASSERT_TRUE(disk->open(temporary));
    // Nobody else can read the temporary while it is being filled; flush gives it the ordinary
    // mode, before it is closed.
    EXPECT_EQ(modeOf(temporary), 0600);
    ASSERT_TRUE(disk->write("x"));
    ASSERT_TRUE(disk->flush());
    EXPECT_EQ(modeOf(temporary), 0644 & ~umaskNow());
    ASSERT_TRUE(disk->close());
    EXPECT_FALSE(disk->open(temporary));  // never opened twice
    // EEXIST shows that open insists on creating the file, which is what makes a planted name get
    // passed over.
    EXPECT_EQ(disk->error(), EEXIST);
}

TEST(DiskTemporaries, FreshTextsAreUnpredictableLettersAndDigits) {
    const std::string first = systemFreshText(), second = systemFreshText();
    EXPECT_EQ(first.size(), 12u);
    EXPECT_NE(first, second);
    // The name built from a fresh text must also be recognised as a temporary of its target, since
    // the two functions have to agree on the pattern.
    EXPECT_TRUE(isTemporaryOf(temporaryPathFor("/x/LVl1.LVL", first).filename().string(), "LVl1.LVL")) << first;
}

}  // namespace
}  // namespace wendle
