// The settings file on disk.
#include "app/settings_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "app/xdg_folders.h"
#include "platform/atomic_file.h"
#include "platform/write_error.h"
#include "platform/file_system.h"

namespace wendle {

namespace {

constexpr const char* FileName = "settings.ini";

}  // namespace

std::optional<std::filesystem::path> settingsPath() {
    if (auto folder = xdgFolder("XDG_CONFIG_HOME", ".config")) return *folder / FileName;
    return std::nullopt;
}

LoadedSettings loadSettings(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return {};
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file) text << file.rdbuf();
    if (!file || file.bad() || std::filesystem::is_directory(path, error)) {
        return {Settings{}, "wendle: cannot read " + path.string() + "; the settings keep their defaults"};
    }
    SettingsRead read = parseSettings(text.str());
    return {std::move(read.settings), settingsWarning(path.string(), read.problems)};
}

void saveSettings(FileSystem& files, const std::filesystem::path& path, const Settings& settings) {
    const std::filesystem::path folder = path.parent_path();
    if (!files.createFolders(folder)) {
        const std::string why = writeErrorText(files.error());
        throw std::runtime_error((why.empty() ? "cannot create the folder" : why) + " (" + folder.string() + ")");
    }
    if (auto failed = writeFileAtomically(files, path, formatSettings(settings))) {
        throw std::runtime_error(*failed + " (" + path.string() + ")");
    }
}

}  // namespace wendle
