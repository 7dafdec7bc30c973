// A data folder in memory holding one level in the game's form, so that the unchanged
// game can read a level that is in no data folder (a shared level, an unsaved grid)
// without a byte written anywhere.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/data_folder.h"

namespace wendle {

// Holds `levelText` under `gameName` (a catalogue name such as "c:\old\LVl1.LVL"), and,
// when `titlePicture` names a file, that file, read from disk whenever the game draws it.
DataFolder levelInMemory(std::string_view gameName, std::string_view levelText,
                         const std::filesystem::path& titlePicture = {});

// The same, beside every file in the folder of `gameName` under `dataFolder` (the other
// levels' files, read from disk as the game asks), for a replay of the whole game.
DataFolder levelAmongTheOthers(const std::filesystem::path& dataFolder, std::string_view gameName,
                               std::string_view levelText, const std::filesystem::path& titlePicture);

}  // namespace wendle
