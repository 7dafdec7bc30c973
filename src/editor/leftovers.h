// What a save cut short leaves beside a level: our temporary files (and the fixed names
// earlier versions used). Opening the level clears them away, but a copy written after the
// level itself may hold edits that never took the level's name, so that one is offered.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor/grid.h"

namespace wendle {

class FileSystem;

struct NewerCopy {
    std::filesystem::path path;  // the leftover it was read from, removed once answered
    GridCells cells{};
};

// Removes every leftover of a write of `levelFile` (its temporaries and those of its .bak,
// beside it and, for a link, beside the file it leads to) but the newest one that is newer
// than the level and holds a whole level, which is returned to be offered.
std::optional<NewerCopy> clearLeftovers(FileSystem& files, const std::filesystem::path& levelFile);

// The question the editor asks about it.
std::string newerCopyQuestion(const std::filesystem::path& levelFile);

}  // namespace wendle
