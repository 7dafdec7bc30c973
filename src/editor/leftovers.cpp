// Only the level's own temporaries can hold new edits: those of its .bak hold the level as
// it was, and a link among them was planted, not written by us, so neither is read.
#include "editor/leftovers.h"

#include <vector>

#include "editor/file_check.h"
#include "editor/save.h"
#include "platform/atomic_file.h"
#include "platform/file_system.h"

namespace wendle {

namespace {

struct Leftover {
    std::filesystem::path path;
    bool ofTheLevel = false;  // rather than of its .bak
};

void collect(FileSystem& files, const std::filesystem::path& file, std::vector<Leftover>& found) {
    const std::string name = file.filename().string();
    const std::string backup = backupPathFor(file).filename().string();
    for (const std::string& entry : files.names(file.parent_path())) {
        const bool ofTheLevel = isTemporaryOf(entry, name);
        if (ofTheLevel || isTemporaryOf(entry, backup)) found.push_back({file.parent_path() / entry, ofTheLevel});
    }
}

struct NewerCells {
    GridCells cells{};
    std::filesystem::file_time_type written;
};

// The cells a leftover holds and when it was written, when it is a plain file newer than
// the level and whole.
std::optional<NewerCells> newerCells(FileSystem& files, const Leftover& leftover,
                                     const std::optional<std::filesystem::file_time_type>& levelWritten) {
    if (!leftover.ofTheLevel || files.linkTarget(leftover.path) != leftover.path) return std::nullopt;
    const std::optional<std::filesystem::file_time_type> written = files.modified(leftover.path);
    if (!written || (levelWritten && *written <= *levelWritten)) return std::nullopt;
    const std::optional<std::string> text = files.read(leftover.path);
    if (!text) return std::nullopt;
    const LevelFileCheck check = checkLevelFile(*text);
    if (!check.editable()) return std::nullopt;
    return NewerCells{check.cells, *written};
}

}  // namespace

std::optional<NewerCopy> clearLeftovers(FileSystem& files, const std::filesystem::path& levelFile) {
    std::vector<Leftover> found;
    collect(files, levelFile, found);
    const std::filesystem::path target = files.linkTarget(levelFile);
    if (target != levelFile) collect(files, target, found);

    const std::optional<std::filesystem::file_time_type> levelWritten = files.modified(target);
    std::optional<NewerCopy> newest;
    std::optional<std::filesystem::file_time_type> newestWritten;
    for (const Leftover& leftover : found) {
        const std::optional<NewerCells> cells = newerCells(files, leftover, levelWritten);
        if (cells && (!newest || cells->written > *newestWritten)) {
            if (newest) files.remove(newest->path);
            newest = NewerCopy{leftover.path, cells->cells};
            newestWritten = cells->written;
        } else {
            files.remove(leftover.path);
        }
    }
    return newest;
}

std::string newerCopyQuestion(const std::filesystem::path& levelFile) {
    return "A newer unsaved copy of " + levelFile.filename().string() + " was found. Restore? Y/N";
}

}  // namespace wendle
