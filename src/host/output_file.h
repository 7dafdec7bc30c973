// A run's own outputs (the state file, --screen's picture, a recorded demo, the sound
// file) written the one safe way every file is: whole or not at all, never over another
// file through a planted link, and a failure that says why.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wendle {

class FileSystem;

// Writes `bytes` as the file `path` names; a link there is followed to its file, which is
// replaced beside it. Throws std::runtime_error ("cannot write the demo file x.demo: the
// disk is full") when it cannot, the old file left whole; `what` names the kind of file
// ("the demo file"), or is empty.
void writeOutputFile(FileSystem& files, const std::filesystem::path& path, std::string_view bytes,
                     std::string_view what);

// The file a write of `path` replaces: where its links lead. Throws the same error when
// that is something other than a plain file (a folder, a device, a pipe).
std::filesystem::path outputTarget(FileSystem& files, const std::filesystem::path& path, std::string_view what);

// Throws the error for `path` with the reason `why`.
[[noreturn]] void refuseOutput(const std::filesystem::path& path, std::string_view what, const std::string& why);

// Before a long run: throws the same error now when the file could not be written then (a
// missing folder, one that refuses new files, a name that is a folder or a device).
// Leaves nothing behind.
void checkOutputWritable(FileSystem& files, const std::filesystem::path& path, std::string_view what);

}  // namespace wendle
