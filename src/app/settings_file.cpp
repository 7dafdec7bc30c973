// The settings file on disk.
#include "app/settings_file.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "app/xdg_folders.h"
#include "platform/atomic_file.h"
#include "platform/write_error.h"
#include "platform/file_system.h"
#include "platform/read_limits.h"

namespace wendle {

namespace {

// Finds, reads and writes the player's settings as one ini file. Loading turns a refused file into
// default settings plus a warning to show, while saving throws std::runtime_error with the path in
// its message. Both take the path as an argument, so settingsPath matters only for finding the
// usual place.
constexpr const char* FileName = "settings.ini";

}  // namespace

std::optional<std::filesystem::path> settingsPath() {
    if (auto folder = xdgFolder("XDG_CONFIG_HOME", ".config")) return *folder / FileName;
    return std::nullopt;
}

LoadedSettings loadSettings(const std::filesystem::path& path) {
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and goes on to the read instead of passing silently as a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return {};
    std::string text;
    try {
        text = readRegularFile(path, read_limits::Settings);
    } catch (const FileReadError& refused) {
        return {Settings{}, "wendle: " + std::string(refused.what()) + "; the settings keep their defaults"};
    }
    SettingsRead read = parseSettings(text);
    return {std::move(read.settings), settingsWarning(path.string(), read.problems)};
}

void saveSettings(FileSystem& files, const std::filesystem::path& path, const Settings& settings) {
    const std::filesystem::path folder = path.parent_path();
    // The folder must exist first, since the temporary file is written beside the target.
    if (!files.createFolders(folder)) {
        const std::string why = writeErrorText(files.error());
        throw std::runtime_error((why.empty() ? "cannot create the folder" : why) + " (" + folder.string() + ")");
    }
    if (auto failed = writeFileAtomically(files, path, formatSettings(settings))) {
        throw std::runtime_error(*failed + " (" + path.string() + ")");
    }
}

}  // namespace wendle
