// A save that fails, or stops as a crash would, at any one of its steps leaves the level
// file whole: the old version or the new one, never a mixture, and never missing.
#include "editor/save.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "editor/file_system.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::TempDataFolder;

struct Crash {};

// The disk, with one chosen step (counting every call from 1) failing or crashing.
class FaultyFileSystem : public EditorFileSystem {
public:
    enum class Fault { Fail, Crash };
    FaultyFileSystem(int faultyStep, Fault fault) : faultyStep_(faultyStep), fault_(fault) {}

    std::optional<std::string> read(const std::filesystem::path& path) override {
        if (faulty()) return std::nullopt;
        return disk_->read(path);
    }
    bool exists(const std::filesystem::path& path) override { return !faulty() && disk_->exists(path); }
    bool createFolders(const std::filesystem::path& folder) override {
        return !faulty() && disk_->createFolders(folder);
    }
    bool open(const std::filesystem::path& path) override { return !faulty() && disk_->open(path); }
    bool write(std::string_view bytes) override {
        // A failing write may have written part of its bytes.
        if (faulty()) return disk_->write(bytes.substr(0, bytes.size() / 2)) && false;
        return disk_->write(bytes);
    }
    bool flush() override { return !faulty() && disk_->flush(); }
    bool close() override {
        if (faulty()) {
            disk_->close();
            return false;
        }
        return disk_->close();
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !faulty() && disk_->rename(from, to);
    }
    bool syncFolder(const std::filesystem::path& folder) override { return !faulty() && disk_->syncFolder(folder); }
    void remove(const std::filesystem::path& path) override {
        if (!faulty()) disk_->remove(path);
    }

    int steps() const { return step_; }

private:
    bool faulty() {
        if (++step_ != faultyStep_) return false;
        if (fault_ == Fault::Crash) {
            disk_->close();
            throw Crash{};
        }
        return true;
    }

    std::unique_ptr<EditorFileSystem> disk_ = makeDiskFileSystem();
    int faultyStep_;
    Fault fault_;
    int step_ = 0;
};

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

constexpr std::string_view OldText = "1\r\n6\r\n";
constexpr std::string_view NewText = "2\r\n2\r\n6\r\n";

TEST(EditorSave, WritesTheNewFileAndKeepsTheOldOneAsBak) {
    const TempDataFolder data;
    const auto path = data.path() / "old" / "LVl1.LVL";
    data.writeLevel("LVl1.LVL", OldText);
    auto disk = makeDiskFileSystem();
    EXPECT_EQ(saveAtomically(*disk, path, NewText, true), std::nullopt);
    EXPECT_EQ(contents(path), NewText);
    EXPECT_EQ(contents(data.path() / "old" / "LVl1.LVL.bak"), OldText);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "old" / "LVl1.LVL.tmp"));
}

TEST(EditorSave, MakesTheFolderOfANewFile) {
    const TempDataFolder data;
    const auto path = data.path() / "demos" / "level02.demo";
    auto disk = makeDiskFileSystem();
    EXPECT_EQ(saveAtomically(*disk, path, NewText, true), std::nullopt);
    EXPECT_EQ(contents(path), NewText);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "demos" / "level02.demo.bak"));
}

// Every step of a save, failing and crashing in turn: the file is always one whole version.
TEST(EditorSave, AFaultAtAnyStepLeavesAWholeFile) {
    int steps = 0;
    {
        const TempDataFolder data;
        data.writeLevel("LVl1.LVL", OldText);
        FaultyFileSystem counting(0, FaultyFileSystem::Fault::Fail);
        ASSERT_EQ(saveAtomically(counting, data.path() / "old" / "LVl1.LVL", NewText, true), std::nullopt);
        steps = counting.steps();
    }
    ASSERT_GE(steps, 10);  // folder, backup (read, write, rename), file (write, rename)
    for (const auto fault : {FaultyFileSystem::Fault::Fail, FaultyFileSystem::Fault::Crash}) {
        for (int step = 1; step <= steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step) +
                         (fault == FaultyFileSystem::Fault::Crash ? " crash" : " fail"));
            const TempDataFolder data;
            const auto path = data.path() / "old" / "LVl1.LVL";
            data.writeLevel("LVl1.LVL", OldText);
            FaultyFileSystem files(step, fault);
            std::optional<std::string> failed;
            bool crashed = false;
            try {
                failed = saveAtomically(files, path, NewText, true);
            } catch (const Crash&) {
                crashed = true;
            }
            const std::string now = contents(path);
            EXPECT_TRUE(now == OldText || now == NewText) << now;
            // A reported failure never hides a changed file, and success means the new one.
            if (crashed) continue;
            if (failed) {
                EXPECT_EQ(now, OldText) << *failed;
                EXPECT_FALSE(std::filesystem::exists(data.path() / "old" / "LVl1.LVL.tmp"));
            } else {
                EXPECT_EQ(now, NewText);
            }
        }
    }
}

}  // namespace
}  // namespace wendle
