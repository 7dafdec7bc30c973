// A data folder that lives in memory: each file under its game name is either bytes held
// here or a file of a real folder read whenever the game asks for it, as a link would
// be. Nothing of it is on disk, so it leaves nothing behind and nothing planted on disk
// can stand in its way.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/regular_file.h"

namespace wendle {

// How the folder is named where an error shows a path inside it.
inline constexpr std::string_view MemoryFolderName = "(in memory)";

class MemoryFolder {
public:
    // `gameName` as the game spells it ("c:\old\LVl1.LVL"); a later file under the same
    // name stands in for the earlier one.
    void hold(std::string_view gameName, std::string bytes);
    void link(std::string_view gameName, std::filesystem::path file);

    // The bytes of a game file, found as a real data folder finds it: as written, else in
    // any case. Throws FatalError as DataFolder::read does, "Path not found" when a folder
    // on the way is missing, "File not found" when the file is, `refusal` past `limit`.
    std::string read(std::string_view gameName, ReadLimit limit, const char* refusal) const;

private:
    struct Entry {
        std::vector<std::string> parts;
        std::variant<std::string, std::filesystem::path> content;
    };

    void add(std::string_view gameName, std::variant<std::string, std::filesystem::path> content);
    const Entry& find(std::string_view gameName) const;

    std::vector<Entry> entries_;
};

}  // namespace wendle
