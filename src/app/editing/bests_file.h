// The bests as the desktop keeps them: a small text file in the state folder, read with the
// bounded reader of outside files and written whole through the atomic write.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/level_bests.h"
#include "platform/file_system.h"

namespace wendle {

struct CommandLine;

// $XDG_STATE_HOME/wendle/bests, else ~/.local/state/wendle/bests; nothing without either.
std::optional<std::filesystem::path> bestsPath();

// The bests in the file; none when it is missing. Throws FileReadError when it is there
// but cannot be read (a folder, a pipe, too big).
LevelBests loadBests(const std::filesystem::path& path);

// Writes the whole file atomically, making its folder first. Nothing on success, else why not.
std::optional<std::string> saveBests(FileSystem& files, const std::filesystem::path& path, const LevelBests& bests);

// The best runs beside the bests file at `bestsPath`: its name with ".runs" after it.
std::filesystem::path bestRunsPath(const std::filesystem::path& bestsPath);
// As loadBests and saveBests, for the best runs' own file.
BestRuns loadBestRuns(const std::filesystem::path& path);
std::optional<std::string> saveBestRuns(FileSystem& files, const std::filesystem::path& path, const BestRuns& runs);

class BestsFile : public BestsStore {
public:
    BestsFile(std::filesystem::path path, std::unique_ptr<FileSystem> files)
        : path_(std::move(path)), files_(std::move(files)) {}
    LevelBests load() override { return loadBests(path_); }
    std::optional<std::string> save(const LevelBests& bests) override { return saveBests(*files_, path_, bests); }
    BestRuns loadRuns() override { return loadBestRuns(bestRunsPath(path_)); }
    std::optional<std::string> saveRuns(const BestRuns& runs) override {
        return saveBestRuns(*files_, bestRunsPath(path_), runs);
    }

private:
    std::filesystem::path path_;
    std::unique_ptr<FileSystem> files_;
};

// The run's bests file on the disk: --bests, else a window run's in the state folder;
// none for a headless run that names none, so tests and tools leave the player's alone.
std::unique_ptr<BestsStore> openBestsFile(const CommandLine& line);

}  // namespace wendle
