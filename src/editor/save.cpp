// The steps of a safe save. The target's name is only ever replaced by a rename of a
// whole, flushed file, which the file system does in one step.
#include "editor/save.h"

#include "editor/file_system.h"

namespace wendle {

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view BackupSuffix = ".bak";

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path named = path;
    named += std::string(suffix);
    return named;
}

// Writes `bytes` under a temporary name and renames it to `path`.
std::optional<std::string> replaceWhole(EditorFileSystem& files, const std::filesystem::path& path,
                                        std::string_view bytes) {
    const std::filesystem::path temporary = withSuffix(path, TemporarySuffix);
    const auto fail = [&](const std::string& step) -> std::optional<std::string> {
        files.close();
        files.remove(temporary);
        return "cannot " + step + " " + temporary.filename().string();
    };
    if (!files.open(temporary)) return fail("create");
    if (!files.write(bytes)) return fail("write");
    if (!files.flush()) return fail("flush");
    if (!files.close()) return fail("close");
    if (!files.rename(temporary, path)) return fail("rename");
    // The file is whole either way; a folder that cannot be synced only risks the
    // rename itself in a power cut.
    files.syncFolder(path.parent_path());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> saveAtomically(EditorFileSystem& files, const std::filesystem::path& path,
                                          std::string_view bytes, bool keepBackup) {
    if (!files.createFolders(path.parent_path())) return "cannot create the folder " + path.parent_path().string();
    if (keepBackup && files.exists(path)) {
        const std::optional<std::string> previous = files.read(path);
        if (!previous) return "cannot read " + path.filename().string() + " to keep it";
        if (auto failed = replaceWhole(files, withSuffix(path, BackupSuffix), *previous)) return failed;
    }
    return replaceWhole(files, path, bytes);
}

std::optional<std::string> saveBackup(EditorFileSystem& files, const std::filesystem::path& path,
                                      std::string_view bytes) {
    if (!files.createFolders(path.parent_path())) return "cannot create the folder " + path.parent_path().string();
    return replaceWhole(files, withSuffix(path, BackupSuffix), bytes);
}

}  // namespace wendle
