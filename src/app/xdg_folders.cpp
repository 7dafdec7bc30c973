// Where the settings and the editor's recovery files live.
#include "app/xdg_folders.h"

#include <cstdlib>

namespace wendle {

namespace {

constexpr const char* FolderName = "wendle";

std::optional<std::filesystem::path> absoluteFolder(const char* variable) {
    const char* value = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe): nothing here sets the environment
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> xdgFolder(const char* variable, const std::filesystem::path& underHome) {
    if (auto folder = absoluteFolder(variable)) return *folder / FolderName;
    if (auto home = absoluteFolder("HOME")) return *home / underHome / FolderName;
    return std::nullopt;
}

}  // namespace wendle
