// The real disk behind the FileSystem seam, through POSIX calls.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace wendle {

// Fresh texts come from the system's random source; a test may hand its own.
std::unique_ptr<FileSystem> makeDiskFileSystem(std::function<std::string()> freshText = {});

// Twelve letters and digits from the system's random source.
std::string systemFreshText();

}  // namespace wendle
