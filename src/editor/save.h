// Saving a file so that a failure or a crash at any point leaves the old file or the
// new one whole: a temporary file in the same folder, flushed, then renamed over it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

class FileSystem;

// Writes `bytes` to `path`. With keepBackup, the file as it was before is kept beside
// it as <name>.bak (written the same safe way first). Returns nothing on success, else
// what failed; the temporary files of a failed save are removed.
std::optional<std::string> saveAtomically(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                                          bool keepBackup);

}  // namespace wendle
