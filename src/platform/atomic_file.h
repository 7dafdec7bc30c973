// Writing a whole file so that a failure or a crash at any step leaves the old file or the
// new one whole, never a mixture, an empty file or none: the bytes go to a temporary file
// beside it, which is flushed and closed, renamed over the name, and the folder synced.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

class FileSystem;

enum class WhenNamed {
    Replace,  // the new file takes the place of whatever has the name
    Keep,     // a file that has the name (or takes it meanwhile) stays; the write fails
};

// Nothing on success, else the step that failed ("cannot flush settings.ini.tmp"); the
// temporary file of a failed write is removed. The folder must exist.
std::optional<std::string> writeFileAtomically(FileSystem& files, const std::filesystem::path& path,
                                               std::string_view bytes, WhenNamed whenNamed = WhenNamed::Replace);

// The temporary name a write of `path` uses: <name>.tmp in the same folder.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path);

}  // namespace wendle
