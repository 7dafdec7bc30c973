// The settings file on disk.
#include "app/settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace wendle {

namespace {

constexpr const char* FolderName = "wendle";
constexpr const char* FileName = "settings.ini";
constexpr mode_t FileMode = 0644;  // mkstemp makes it private

// An environment value only counts as a folder when it is absolute, as the XDG rules say.
std::optional<std::filesystem::path> absoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): nothing here sets the environment
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

std::runtime_error failure(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error("cannot " + what + " " + path.string() + ": " +
                              std::error_code(errno, std::generic_category()).message());
}

void writeAll(int fd, const std::string& text, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw failure("write", path);
        done += static_cast<std::size_t>(written);
    }
}

}  // namespace

std::optional<std::filesystem::path> settingsPath() {
    if (auto config = absoluteFolder("XDG_CONFIG_HOME")) return *config / FolderName / FileName;
    if (auto home = absoluteFolder("HOME")) return *home / ".config" / FolderName / FileName;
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

void saveSettings(const std::filesystem::path& path, const Settings& settings) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot create " + folder.string() + ": " + error.message());
    std::string pattern = (folder / (path.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw failure("write a file in", folder);
    const std::filesystem::path temporary(name.data());
    try {
        writeAll(fd, formatSettings(settings), temporary);
        // On the disk before the rename, so that a crash cannot leave an empty file named.
        if (::fchmod(fd, FileMode) != 0 || ::fsync(fd) != 0) throw failure("write", temporary);
    } catch (...) {
        ::close(fd);
        std::filesystem::remove(temporary, error);
        throw;
    }
    if (::close(fd) != 0) {
        const std::runtime_error closeFailure = failure("write", temporary);
        std::filesystem::remove(temporary, error);
        throw closeFailure;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::runtime_error renameFailure = failure("replace", path);
        std::filesystem::remove(temporary, error);
        throw renameFailure;
    }
}

}  // namespace wendle
