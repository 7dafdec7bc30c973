// Scratch folders: one per use, named after the process and a counter, removed whole.
#include "levels/scratch_data_folder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/data_folder.h"

namespace wendle {

namespace {

// The process id keeps running processes apart and the atomic counter keeps threads apart. If a
// folder of that name is already there, create_directory returns false without an error, and the
// loop tries the next number; a real error throws instead of looping forever.
std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        std::filesystem::path candidate =
            base / ("wendle-editor-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) return candidate;
        if (error) throw std::runtime_error("cannot make a scratch folder in " + base.string());
    }
}

}  // namespace

// Turns "c:\old\LVl1.LVL" into old/LVl1.LVL under the root. Empty parts, as from the leading
// backslash or a doubled one, are skipped.
std::filesystem::path gameNamePath(const std::filesystem::path& root, std::string_view gameName) {
    if (gameName.size() >= 2 && gameName[1] == ':') gameName.remove_prefix(2);
    std::filesystem::path path = root;
    std::string part;
    for (const char c : gameName) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) path /= part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) path /= part;
    return path;
}

ScratchDataFolder::ScratchDataFolder(std::string_view gameName, std::string_view levelText,
                                     const std::filesystem::path& titlePicture)
    : root_(freshFolder()) {
    const std::filesystem::path level = gameNamePath(root_, gameName);
    // The stream does not create folders, so the level's parent must exist before it opens. Binary
    // mode writes the CR LF line ends as they are.
    std::filesystem::create_directories(level.parent_path());
    std::ofstream(level, std::ios::binary).write(levelText.data(), static_cast<std::streamsize>(levelText.size()));
    if (!titlePicture.empty()) {
        std::error_code ignored;
        // A relative link target would be looked up from the scratch folder, not from the working
        // directory, hence the absolute path.
        std::filesystem::create_symlink(std::filesystem::absolute(titlePicture, ignored), root_ / TitlePictureFile,
                                        ignored);
    }
}

// Once the delegated constructor has finished, the object counts as built, so an exception in this
// body still runs the destructor and removes the folder.
ScratchDataFolder::ScratchDataFolder(const std::filesystem::path& dataFolder, std::string_view gameName,
                                     std::string_view levelText, const std::filesystem::path& titlePicture)
    : ScratchDataFolder(gameName, levelText, titlePicture) {
    const std::filesystem::path level = gameNamePath(root_, gameName);
    // Carries the level's folder over from the scratch root to the data folder: root_/old becomes
    // dataFolder/old.
    const std::filesystem::path others = dataFolder / level.parent_path().lexically_relative(root_);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(others, ignored)) {
        const std::filesystem::path copy = level.parent_path() / entry.path().filename();
        // The edited file keeps its new text; a differently spelt copy of it would only
        // be found when the exact name is missing, which it never is here.
        if (entry.is_regular_file(ignored) && copy != level) {
            std::filesystem::copy_file(entry.path(), copy, std::filesystem::copy_options::skip_existing, ignored);
        }
    }
}

ScratchDataFolder::~ScratchDataFolder() {
    std::error_code ignored;
    // Removes the link to the title picture but not the picture, since remove_all does not follow
    // symbolic links. The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace wendle
