/*
 * Builds data folders whose level text is held in memory while other files are only linked to
 * their places on disk. Both functions fill a MemoryFolder, finish with the same helper that adds
 * the title picture and the level, and hand the folder over to the DataFolder they return. The
 * second one first links the regular files that lie beside the level, leaving out the one with the
 * level's own name.
 */
#include "levels/level_in_memory.h"

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/game_names.h"
#include "platform/memory_folder.h"

namespace wendle {

namespace {

void holdLevel(MemoryFolder& folder, std::string_view gameName, std::string_view levelText,
               const std::filesystem::path& titlePicture) {
    if (!titlePicture.empty()) {
        // The path is made absolute so that the link does not depend on the working directory
        // staying the same.
        std::error_code ignored;
        folder.link(TitlePictureFile, std::filesystem::absolute(titlePicture, ignored));
    }
    folder.hold(gameName, std::string(levelText));
}

}  // namespace

DataFolder levelInMemory(std::string_view gameName, std::string_view levelText,
                         const std::filesystem::path& titlePicture) {
    auto folder = std::make_shared<MemoryFolder>();
    holdLevel(*folder, gameName, levelText, titlePicture);
    return DataFolder(std::move(folder));
}

DataFolder levelAmongTheOthers(const std::filesystem::path& dataFolder, std::string_view gameName,
                               std::string_view levelText, const std::filesystem::path& titlePicture) {
    auto folder = std::make_shared<MemoryFolder>();
    std::vector<std::string> parts = gameNameParts(gameName);
    // The last part is the file name and those before it are its folders, which lead both to the
    // files on disk and to their names in memory.
    const std::string levelName = parts.empty() ? std::string() : parts.back();
    if (!parts.empty()) parts.pop_back();
    std::filesystem::path others = dataFolder;
    std::string folderName;
    for (const std::string& part : parts) {
        others /= part;
        folderName += part + '/';
    }
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty loop, and the level is
    // then held without neighbours.
    for (const auto& entry : std::filesystem::directory_iterator(others, ignored)) {
        const std::string name = entry.path().filename().string();
        // The edited file keeps its new text; a differently spelt copy of it would only
        // be found when the exact name is missing, which it never is here.
        if (entry.is_regular_file(ignored) && name != levelName) folder->link(folderName + name, entry.path());
    }
    holdLevel(*folder, gameName, levelText, titlePicture);
    return DataFolder(std::move(folder));
}

}  // namespace wendle
