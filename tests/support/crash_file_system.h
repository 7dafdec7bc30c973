// A file system in memory that models what a power cut leaves: written bytes last only
// once their file is flushed, and a new name (a created file, a rename, a removal) only
// once its folder is synced. Emptying a file that exists lasts at once, as the file
// system's own records may reach the disk before the data does. Any one step can be made
// to fail, or to crash: the crash keeps only what lasts and throws `Crash`. Folders, once
// made, last (the writers make them before anything they must keep). Fresh texts are
// t1, t2, ... in turn, so a test knows the names a writer will try; times are a clock that
// ticks at every write.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace wendle::testing {

// Not a std::exception, so that no writer's error handling takes it for a failure.
struct Crash {};

class CrashFileSystem : public FileSystem {
public:
    // A file (and its folders) as it was before the test: whole, and lasting.
    void put(const std::filesystem::path& path, std::string_view bytes);
    // What a reader sees now; nothing when no file has the name.
    std::optional<std::string> contents(const std::filesystem::path& path) const;
    // The names of the files in a folder, sorted.
    std::vector<std::string> names(const std::filesystem::path& folder) const;

    // Counting every step that changes something from 1: step `step` crashes (or fails,
    // a failing write having written half its bytes). 0: none does.
    void crashAtStep(int step) { crashAt_ = step; }
    // A failing step gives `error` as its cause (0: none the file system can tell).
    void failAtStep(int step, int error = 0) {
        failAt_ = step;
        failError_ = error;
    }
    int steps() const { return steps_; }
    // The power cut: only what lasts is left, and no file is open.
    void crash();

    std::optional<std::string> read(const std::filesystem::path& path) override;
    bool exists(const std::filesystem::path& path) override;
    bool createFolders(const std::filesystem::path& folder) override;
    bool open(const std::filesystem::path& path) override;
    bool write(std::string_view bytes) override;
    bool writeAt(std::uint64_t offset, std::string_view bytes) override;
    bool flush() override;
    bool close() override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override;
    bool syncFolder(const std::filesystem::path& folder) override;
    void remove(const std::filesystem::path& path) override;
    int error() const override { return error_; }
    std::string freshText() override { return "t" + std::to_string(++fresh_); }
    int freshTextsGiven() const { return fresh_; }
    std::vector<std::string> names(const std::filesystem::path& folder) override {
        return std::as_const(*this).names(folder);
    }
    std::optional<std::filesystem::file_time_type> modified(const std::filesystem::path& path) override;
    std::filesystem::path linkTarget(const std::filesystem::path& path) override { return path; }

private:
    struct File {
        std::string bytes;    // as a reader sees them
        std::string lasting;  // as a crash leaves them
        int written = 0;      // the clock's time when last written
    };
    using Names = std::map<std::filesystem::path, int>;  // name -> index in files_

    // Counts a step; throws Crash on the crashing one, true on the failing one.
    bool failing();
    bool isFolder(const std::filesystem::path& path) const { return folders_.count(path) != 0; }

    std::vector<File> files_;
    Names names_;         // as a reader sees them
    Names lastingNames_;  // as a crash leaves them
    std::set<std::filesystem::path> folders_;
    std::optional<int> open_;
    int steps_ = 0;
    int crashAt_ = 0;
    int failAt_ = 0;
    int failError_ = 0;
    int error_ = 0;
    int fresh_ = 0;
    int clock_ = 0;
};

}  // namespace wendle::testing
