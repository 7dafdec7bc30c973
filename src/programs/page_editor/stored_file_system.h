// The editor's file steps in the page (the FileSystem seam): the files live in the program's memory (the
// packaged data folder), and each one that is flushed under the data folder is kept in
// localStorage, so a saved level and its proof are there again when the page reopens.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file_system.h"

namespace wendle {

// Files under `dataFolder` are kept; others live only in memory.
std::unique_ptr<FileSystem> makeStoredFileSystem(const std::filesystem::path& dataFolder);

// Writes the kept files back into `dataFolder` (before the editor opens). A kept name that
// would lie outside the folder, or a temporary file a save left behind, is dropped.
void restoreStoredFiles(const std::filesystem::path& dataFolder);

}  // namespace wendle
