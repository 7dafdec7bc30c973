// Scratch folders: one per use, named after the process and a counter, removed whole.
#include "levels/scratch_data_folder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace wendle {

namespace {

// Gives one level's text a temporary folder laid out as the game's file names expect, and removes
// the folder with the object. The constructor makes the folder, writes the level at the path
// gameNamePath() works out, then links the title picture if one is given.
constexpr std::string_view TitlePictureName = "wendle.PED";

// A name already taken returns false without an error, so the loop goes on to the next number; a
// real error throws.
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

// "c:\\old\\LVl1.LVL" becomes root/old/LVl1.LVL: the drive is dropped, both slashes split, and
// empty parts are skipped.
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
    std::filesystem::create_directories(level.parent_path());
    // Binary mode keeps the text's CR LF line ends byte for byte.
    std::ofstream(level, std::ios::binary).write(levelText.data(), static_cast<std::streamsize>(levelText.size()));
    if (!titlePicture.empty()) {
        std::error_code ignored;
        // The target is made absolute because a relative one would be resolved from the link's own
        // folder. A failed link is ignored.
        std::filesystem::create_symlink(std::filesystem::absolute(titlePicture, ignored), root_ / TitlePictureName,
                                        ignored);
    }
}

ScratchDataFolder::~ScratchDataFolder() {
    std::error_code ignored;
    // Removes the link itself, not the picture it points to; the error code keeps the destructor
    // from throwing on a failed removal.
    std::filesystem::remove_all(root_, ignored);
}

}  // namespace wendle
