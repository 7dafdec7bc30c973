// The XDG base directory rule for state: a relative $XDG_STATE_HOME is ignored.
#include "app/desktop/recovery_folder.h"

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

std::optional<std::filesystem::path> recoveryFolder() {
    if (auto state = absoluteFolder("XDG_STATE_HOME")) return *state / FolderName;
    if (auto home = absoluteFolder("HOME")) return *home / ".local" / "state" / FolderName;
    return std::nullopt;
}

}  // namespace wendle
