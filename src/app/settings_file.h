// Where the settings live ($XDG_CONFIG_HOME/wendle/settings.ini, by default under
// ~/.config), reading them at the start and writing them whole, atomically, on a change.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/settings.h"

namespace wendle {

class FileSystem;

// Nothing when neither XDG_CONFIG_HOME nor HOME names an absolute folder.
std::optional<std::filesystem::path> settingsPath();

struct LoadedSettings {
    Settings settings;
    std::string warning;  // one line for standard error, or empty
};

// A missing file gives the defaults silently; an unreadable or broken one the defaults
// for what could not be read, and a warning.
LoadedSettings loadSettings(const std::filesystem::path& path);

// Writes the file atomically through `files` (a temporary file beside it, flushed, renamed
// over it), so that even after a crash the file is either the old settings or the new
// ones. Throws std::runtime_error on failure.
void saveSettings(FileSystem& files, const std::filesystem::path& path, const Settings& settings);

}  // namespace wendle
