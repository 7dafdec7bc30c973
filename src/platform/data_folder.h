// Maps the game's DOS file names onto the data folder: "c:\old\LVl1.LVL" is
// DATA/old/LVl1.LVL, and a name that does not exist as written is looked up
// without regard to case.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory_folder.h"
#include "platform/regular_file.h"

namespace wendle {

// The title picture, the one file every data folder holds: a folder without it is not
// the game's data.
inline constexpr std::string_view TitlePictureFile = "wendle.PED";

// Whether a folder's files may change while the program runs. One that cannot (the page's
// packaged data) answers a name it has read once from memory: the same bytes, without
// the file system's look-ups, which the page pays for on every repaint.
enum class DataChanges { May, Never };

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root, DataChanges changes = DataChanges::May);
    // A folder that is nowhere on disk: its root is only a name for messages.
    explicit DataFolder(std::shared_ptr<const MemoryFolder> memory)
        : root_(MemoryFolderName), memory_(std::move(memory)) {}

    // The host path of a game file name. Throws FatalError "Path not found" when a
    // folder on the way is missing and "File not found" when the file is, and for every
    // name in a folder in memory, where no file has a host path.
    std::filesystem::path resolve(std::string_view gameName) const;

    // The whole bytes of a game file, found as resolve finds it. A file that cannot be
    // read whole within `limit` throws FatalError(`refusal`), the reason on standard error.
    std::string read(std::string_view gameName, ReadLimit limit, const char* refusal) const;

    const std::filesystem::path& root() const { return root_; }

private:
    struct ReadBefore {
        std::string gameName;
        std::size_t limit;
        std::string bytes;
    };

    std::filesystem::path root_;
    std::shared_ptr<const MemoryFolder> memory_;
    std::shared_ptr<std::vector<ReadBefore>> readBefore_;  // null: every read reads the file
};

}  // namespace wendle
