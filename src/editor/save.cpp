// A save is one atomic write of the file, after one of the file as it was when asked to
// keep it, so the level's name only ever moves to a whole, flushed file.
#include "editor/save.h"

#include "platform/atomic_file.h"
#include "platform/file_system.h"

namespace wendle {

namespace {

constexpr std::string_view BackupSuffix = ".bak";

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path named = path;
    named += std::string(suffix);
    return named;
}

}  // namespace

std::optional<std::string> saveAtomically(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                                          bool keepBackup) {
    if (!files.createFolders(path.parent_path())) return "cannot create the folder " + path.parent_path().string();
    if (keepBackup && files.exists(path)) {
        const std::optional<std::string> previous = files.read(path);
        if (!previous) return "cannot read " + path.filename().string() + " to keep it";
        if (auto failed = writeFileAtomically(files, withSuffix(path, BackupSuffix), *previous)) return failed;
    }
    return writeFileAtomically(files, path, bytes);
}

}  // namespace wendle
