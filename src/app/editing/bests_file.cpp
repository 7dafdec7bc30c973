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

LevelBests loadBests(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return {};
    return LevelBests::parse(readRegularFile(path, read_limits::Bests));
}

std::optional<std::string> saveBests(FileSystem& files, const std::filesystem::path& path, const LevelBests& bests) {
    if (path.has_parent_path() && !files.createFolders(path.parent_path())) {
        return "cannot make the folder " + path.parent_path().string();
    }
    return writeFileAtomically(files, path, bests.text());
}

std::unique_ptr<BestsStore> openBestsFile(const CommandLine& line) {
    std::optional<std::filesystem::path> path = line.bests;
    if (!path && !line.headless) path = bestsPath();
    if (!path) return nullptr;
    return std::make_unique<BestsFile>(*path, makeDiskFileSystem());
}

}  // namespace wendle
