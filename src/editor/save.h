// Saving a file so that a failure or a crash at any point leaves the old file or the
// new one whole: a temporary file in the same folder, flushed, then renamed over it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

class FileSystem;

// What a save does with a link at the file's name.
enum class AtLink {
    WriteThrough,  // the file it leads to is replaced, beside itself, and the link stays
    Replace,       // the link goes; a plain file takes its name
};

// Writes `bytes` to `path`. With keepBackup, the file as it was before is kept beside
// it as <name>.bak (written the same safe way first). Returns nothing on success, else why it failed ("the disk is
// full"); the temporary files of a failed save are removed.
std::optional<std::string> saveAtomically(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                                          bool keepBackup, AtLink atLink = AtLink::WriteThrough);

// The name a file is kept under beside itself: <name>.bak.
std::filesystem::path backupPathFor(const std::filesystem::path& path);

// Writes `bytes` as <path>.bak, the same safe way: the file as it was before an editing
// session, kept beside it. Returns nothing on success, else why it failed.
std::optional<std::string> saveBackup(FileSystem& files, const std::filesystem::path& path, std::string_view bytes);

}  // namespace wendle
