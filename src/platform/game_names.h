// The game's DOS file names taken apart: "c:\old\LVl1.LVL" is the parts "old" and
// "LVl1.LVL", the drive dropped, either slash a separator.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

std::vector<std::string> gameNameParts(std::string_view gameName);

// Whether two names are the same but for the case of their letters, as DOS saw them.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// Where a game name lies under a data folder root when the file does not exist yet.
std::filesystem::path gameNamePath(const std::filesystem::path& root, std::string_view gameName);

}  // namespace wendle
