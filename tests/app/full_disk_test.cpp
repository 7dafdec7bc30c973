// Writes on a real disk that fills up or turns read-only: a small tmpfs mounted for the
// test, which needs root (CI runs as root) and is skipped where it cannot be mounted. The
// old file stays whole and the message says why.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_wendle.h"
#include "support/scoped_environment.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::runWendle;
using testing::runWendleQuietly;
using testing::TempDataFolder;
using testing::WendleRun;

constexpr const char* DiskSize = "size=256k";

class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(disk_);
        if (::mount("tmpfs", disk_.c_str(), "tmpfs", 0, DiskSize) != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here (not root?)";
        }
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(disk_.c_str(), MNT_DETACH);
    }

    // Takes every block left, as another program filling the disk would.
    void fill() const {
        std::ofstream filler(disk_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {}
    }
    void makeReadOnly() const {
        ASSERT_EQ(::mount("tmpfs", disk_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, DiskSize), 0);
    }
    std::vector<std::string> namesOnDisk(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDataFolder data_;
    fs::path disk_ = data_.path() / "disk";
    bool mounted_ = false;
};

// The issue a full disk made plain: --screen tore the old picture; now it stays, as does
// every other output, and the run says why it failed.
TEST_F(SmallDisk, AFullDiskLeavesEveryOldOutputWhole) {
    const fs::path screen = disk_ / "screen.png", record = disk_ / "run.demo";
    std::ofstream(screen, std::ios::binary) << "the old picture";
    std::ofstream(record, std::ios::binary) << "the old demo";
    fill();
    const WendleRun run = runWendle(".5 4", {"--record", record.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errors.find("cannot write the demo file " + record.string() + ": the disk is full"),
              std::string::npos)
        << run.errors;
    const fs::path demo = data_.path() / "keys.demo";
    std::ofstream(demo) << ".5 4\n";
    EXPECT_EQ(runWendleQuietly(
                  {"--headless", "--demo", demo.string(), "--data", WENDLE_SOURCE_DATA, "--screen", screen.string()}),
              1);
    EXPECT_EQ(fileBytes(screen), "the old picture");
    EXPECT_EQ(fileBytes(record), "the old demo");
    EXPECT_EQ(namesOnDisk(disk_), (std::vector<std::string>{"filler", "run.demo", "screen.png"}));
}

// The editor's levels on the small disk (its old/ folder is there), the rest of the data
// folder beside them: a save says why it failed and the level stays as it was.
TEST_F(SmallDisk, TheEditorSaysWhyASaveFailed) {
    const TempDataFolder copy;
    copy.copyFrom(WENDLE_SOURCE_DATA);
    const fs::path& dataFolder = copy.path();
    fs::copy(dataFolder / "old", disk_ / "old", fs::copy_options::recursive);
    fs::remove_all(dataFolder / "old");
    fs::create_directory_symlink(disk_ / "old", dataFolder / "old");
    const testing::ScopedEnvironment stateHome("XDG_STATE_HOME", (data_.path() / "state").c_str());
    const std::string before = fileBytes(disk_ / "old" / "LVl1.LVL");
    const auto save = [&] {
        const WendleRun run = runWendle("<right>*11 4 s", {"--data", dataFolder.string(), "--edit", "1"});
        return run.state["editor"]["message"].get<std::string>();
    };

    fill();
    EXPECT_EQ(save(), "Not saved: the disk is full.");
    EXPECT_EQ(fileBytes(disk_ / "old" / "LVl1.LVL"), before);
    fs::remove(disk_ / "filler");
    makeReadOnly();
    EXPECT_EQ(save(), "Not saved: the disk is read-only.");
    EXPECT_EQ(fileBytes(disk_ / "old" / "LVl1.LVL"), before);
    for (const std::string& name : namesOnDisk(disk_ / "old")) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

}  // namespace
}  // namespace wendle
