// The recovery file: the unsaved grid of a session that a signal (a shutdown, a logout)
// ended, kept until the level file is next saved, so the next session can offer it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "editor/grid.h"

namespace wendle {

class FileSystem;

struct Recovery {
    GridCells cells{};
    std::string written;  // when, as people read it: "2026-12-21 06:00 UTC"
};

class RecoveryFile {
public:
    // folder: where recovery files live (empty: none are kept); levelFile: the level
    // file the grid belongs to. One recovery file per level file.
    RecoveryFile(const std::filesystem::path& folder, const std::filesystem::path& levelFile);

    bool kept() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

    // The grid it holds, or nothing when there is none or it is not one of ours.
    std::optional<Recovery> read(FileSystem& files) const;
    // Writes the grid atomically; returns what failed, or nothing.
    std::optional<std::string> write(FileSystem& files, const GridCells& cells, std::string_view when) const;
    void remove(FileSystem& files) const;

private:
    std::filesystem::path levelFile_;
    std::filesystem::path path_;
};

// The grid a recovery file's text holds for `levelFile` (absolute, as RecoveryFile keeps
// it), or nothing when the text is not a whole recovery file of that level.
std::optional<Recovery> recoveryInText(std::string_view text, const std::filesystem::path& levelFile);

// The time now as people read it, in UTC: "2026-12-21 06:00 UTC".
std::string timeNowText();

}  // namespace wendle
