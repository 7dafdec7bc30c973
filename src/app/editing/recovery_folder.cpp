// The editor's recovery files live in the XDG state folder.
#include "app/editing/recovery_folder.h"

#include "app/xdg_folders.h"

namespace wendle {

std::optional<std::filesystem::path> recoveryFolder() { return xdgFolder("XDG_STATE_HOME", ".local/state"); }

}  // namespace wendle
