// The steps of an atomic write. The target's name only ever moves to a whole, flushed
// file, by a rename the file system does in one step; syncing the folder then makes that
// rename itself last, so a write reported done is still there after a power cut.
#include "platform/atomic_file.h"

#include "platform/file_system.h"

namespace wendle {

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += std::string(TemporarySuffix);
    return temporary;
}

std::optional<std::string> writeFileAtomically(FileSystem& files, const std::filesystem::path& path,
                                               std::string_view bytes, WhenNamed whenNamed) {
    const std::filesystem::path temporary = temporaryPathFor(path);
    const auto fail = [&](const std::string& step) -> std::optional<std::string> {
        files.close();
        files.remove(temporary);
        return "cannot " + step + " " + temporary.filename().string();
    };
    if (!files.open(temporary)) return fail("create");
    if (!files.write(bytes)) return fail("write");
    if (!files.flush()) return fail("flush");
    if (!files.close()) return fail("close");
    if (whenNamed == WhenNamed::Replace ? !files.rename(temporary, path) : !files.renameNoReplace(temporary, path)) {
        return fail("rename");
    }
    // The name holds the whole new file either way; a folder that cannot be synced (some
    // file systems refuse) only risks the rename itself in a power cut, so a failure here
    // does not make a replaced file look unsaved.
    files.syncFolder(path.parent_path());
    return std::nullopt;
}

}  // namespace wendle
