// A save is one atomic write of the file, after one of the file as it was when asked to
// keep it, so the level's name only ever moves to a whole, flushed file.
#include "editor/save.h"

#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "platform/write_error.h"

namespace wendle {

namespace {

constexpr std::string_view BackupSuffix = ".bak";

std::optional<std::string> makeFolder(FileSystem& files, const std::filesystem::path& folder) {
    if (files.createFolders(folder)) return std::nullopt;
    return writeErrorTextOr(files.error(), "cannot create the folder") + " (" + folder.string() + ")";
}

}  // namespace

std::filesystem::path backupPathFor(const std::filesystem::path& path) {
    std::filesystem::path named = path;
    named += std::string(BackupSuffix);
    return named;
}

std::optional<std::string> saveAtomically(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                                          bool keepBackup, AtLink atLink) {
    if (auto failed = makeFolder(files, path.parent_path())) return failed;
    if (keepBackup && files.exists(path)) {
        const std::optional<std::string> previous = files.read(path);
        if (!previous) return "cannot read " + path.filename().string() + " to keep it";
        if (auto failed = writeFileAtomically(files, backupPathFor(path), *previous)) return failed;
    }
    // A file that is a link (to a level kept elsewhere, say) stays one: the new file
    // takes the place of the one it leads to, beside that one.
    return writeFileAtomically(files, atLink == AtLink::WriteThrough ? files.linkTarget(path) : path, bytes);
}

std::optional<std::string> saveBackup(FileSystem& files, const std::filesystem::path& path, std::string_view bytes) {
    if (auto failed = makeFolder(files, path.parent_path())) return failed;
    return writeFileAtomically(files, backupPathFor(path), bytes);
}

}  // namespace wendle
