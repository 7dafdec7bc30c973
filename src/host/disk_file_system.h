// The real disk behind the FileSystem seam, through POSIX calls.
#pragma once

#include <memory>

#include "platform/file_system.h"

namespace wendle {

std::unique_ptr<FileSystem> makeDiskFileSystem();

}  // namespace wendle
