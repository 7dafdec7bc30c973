// A data folder of its own under the system's temporary folder, holding one level in the
// game's form, so that the unchanged game can read a level that is not in the data folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace wendle {

class ScratchDataFolder {
public:
    // Holds `levelText` under `gameName` (a catalogue name such as "c:\old\LVl1.LVL"),
    // and, when `titlePicture` names a file, a link to it named as `TitlePictureFile`.
    ScratchDataFolder(std::string_view gameName, std::string_view levelText,
                      const std::filesystem::path& titlePicture = {});
    // The same, beside copies of every file in the folder of `gameName` under
    // `dataFolder` (the other levels' files), for a replay of the whole game.
    ScratchDataFolder(const std::filesystem::path& dataFolder, std::string_view gameName, std::string_view levelText,
                      const std::filesystem::path& titlePicture);
    ~ScratchDataFolder();
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Where a catalogue name lies under a data folder root when the file does not exist
// yet: the drive dropped, backslashes as separators.
std::filesystem::path gameNamePath(const std::filesystem::path& root, std::string_view gameName);

}  // namespace wendle
