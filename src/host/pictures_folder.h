// The player's pictures folder, where screenshots go, found as the XDG user-dirs rules
// say: $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of user-dirs.dirs in the
// configuration folder, else ~/Pictures. Never the current folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

// The environment the folder is found from; empty strings stand for unset variables.
struct PicturesLookup {
    std::string picturesVariable;  // XDG_PICTURES_DIR
    std::string configHome;        // XDG_CONFIG_HOME
    std::string home;              // HOME
};

// The folder the XDG_PICTURES_DIR line of a user-dirs.dirs text names: a double-quoted
// "$HOME/..." or absolute path, a backslash taking the next character as it is. Read as
// text, never run by a shell. None when no usable line is there.
std::optional<std::filesystem::path> picturesFolderInUserDirs(std::string_view text, const std::filesystem::path& home);

// Where the pictures folder is, or none when nothing names one (no HOME either). Reads
// user-dirs.dirs from $XDG_CONFIG_HOME, else ~/.config. Relative paths count for nothing.
std::optional<std::filesystem::path> picturesFolder(const PicturesLookup& lookup);

// The same for this process's environment.
PicturesLookup picturesLookupFromEnvironment();

}  // namespace wendle
