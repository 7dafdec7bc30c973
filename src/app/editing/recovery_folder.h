// Where the level editor keeps the unsaved grid of a session a signal ended.
#pragma once

#include <filesystem>
#include <optional>

namespace wendle {

// $XDG_STATE_HOME/wendle, else ~/.local/state/wendle; nothing without either.
std::optional<std::filesystem::path> recoveryFolder();

}  // namespace wendle
