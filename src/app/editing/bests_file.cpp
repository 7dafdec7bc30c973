// The bests file on the disk.
#include "app/editing/bests_file.h"

#include <system_error>

#include "app/command_line.h"
#include "app/xdg_folders.h"
#include "host/disk_file_system.h"
#include "platform/atomic_file.h"
#include "platform/read_limits.h"
#include "platform/regular_file.h"

namespace wendle {

std::optional<std::filesystem::path> bestsPath() {
    const auto folder = xdgFolder("XDG_STATE_HOME", ".local/state");
    if (!folder) return std::nullopt;
    return *folder / "bests";
}

namespace {

// A kept file's text; nothing when it is missing.
std::optional<std::string> keptText(const std::filesystem::path& path, const ReadLimit& limit) {
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link counts as there and goes on
    // to the reader instead of passing for an empty record. With the error code a failed lookup
    // doesn't throw; it gives an unknown status, which exists() takes as missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;
    return readRegularFile(path, limit);
}

std::optional<std::string> writeKept(FileSystem& files, const std::filesystem::path& path, const std::string& text) {
    // A bare file name such as "bests" has an empty parent path, so there is no folder to make.
    // Otherwise the folder must exist before the write, and a failure here returns before the file
    // is touched.
    if (path.has_parent_path() && !files.createFolders(path.parent_path())) {
        return "cannot make the folder " + path.parent_path().string();
    }
    return writeFileAtomically(files, path, text);
}

}  // namespace

LevelBests loadBests(const std::filesystem::path& path) {
    const std::optional<std::string> text = keptText(path, read_limits::Bests);
    return text ? LevelBests::parse(*text) : LevelBests{};
}

std::optional<std::string> saveBests(FileSystem& files, const std::filesystem::path& path, const LevelBests& bests) {
    return writeKept(files, path, bests.text());
}

std::filesystem::path bestRunsPath(const std::filesystem::path& bestsPath) {
    std::filesystem::path path = bestsPath;
    // Appends to the file name itself, where / would name a child: "bests" becomes "bests.runs",
    // and "a.txt" becomes "a.txt.runs".
    path += ".runs";
    return path;
}

BestRuns loadBestRuns(const std::filesystem::path& path) {
    const std::optional<std::string> text = keptText(path, read_limits::BestRuns);
    return text ? BestRuns::parse(*text) : BestRuns{};
}

std::optional<std::string> saveBestRuns(FileSystem& files, const std::filesystem::path& path, const BestRuns& runs) {
    return writeKept(files, path, runs.text());
}

std::unique_ptr<BestsStore> openBestsFile(const CommandLine& line) {
    std::optional<std::filesystem::path> path = line.bests;
    if (!path && !line.headless) path = bestsPath();
    // Reached by a headless run without --bests, or by a window run with no state folder; callers
    // must expect null.
    if (!path) return nullptr;
    return std::make_unique<BestsFile>(*path, makeDiskFileSystem());
}

}  // namespace wendle
