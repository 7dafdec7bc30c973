// The program's folders by the XDG base directory rules: an environment variable that
// names an absolute folder, else a folder below $HOME; a relative value is ignored.
#pragma once

#include <filesystem>
#include <optional>

namespace wendle {

// $variable/wendle, else $HOME/underHome/wendle; nothing when neither is absolute.
std::optional<std::filesystem::path> xdgFolder(const char* variable, const std::filesystem::path& underHome);

}  // namespace wendle
