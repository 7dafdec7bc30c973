// The default data folder: installed beside the program, or the one built in.
#include "app/installed_data.h"

#include <system_error>

#include "platform/data_folder.h"

namespace wendle {

namespace {

constexpr const char* RunningProgram = "/proc/self/exe";

}  // namespace

std::filesystem::path defaultDataFolder(const DataLookup& lookup) {
    if (!lookup.programFile.empty()) {
        std::filesystem::path installed = (lookup.programFile.parent_path() / lookup.besideProgram).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_regular_file(installed / TitlePictureFile, error)) return installed;
    }
    return lookup.builtIn;
}

std::filesystem::path defaultDataFolder(const std::filesystem::path& builtIn) {
    std::error_code error;
    // Without /proc (or when the link cannot be read) only the folder built in is left.
    std::filesystem::path program = std::filesystem::read_symlink(RunningProgram, error);
    if (error) program.clear();
    return defaultDataFolder({program, WENDLE_DATA_BESIDE_PROGRAM, builtIn});
}

}  // namespace wendle
