// Game file names onto the data folder: as written, in another case, and the two
// failures, whichever way the look-up goes.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/program_end.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::TempDataFolder;

std::string failureOf(const DataFolder& data, const std::string& name) {
    try {
        data.resolve(name);
    } catch (const FatalError& error) {
        return error.message();
    }
    return "";
}

TEST(DataFolder, FindsNamesAsWrittenAndInAnyCase) {
    TempDataFolder folder;
    folder.writeLevel("LVl1.LVL", "6\r\n");
    folder.write("wendle.PED", "999\r\n");
    // Two files whose names differ only in case: each is found as written.
    folder.writeLevel("LVl3.LVL", "6\r\n");
    folder.writeLevel("lvl3.lvl", "6\r\n");
    const DataFolder data(folder.path());
    struct Case {
        const char* name;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"c:\\old\\LVl1.LVL", folder.path() / "old" / "LVl1.LVL"},
        {"c:\\OLD\\lvl1.lvl", folder.path() / "old" / "LVl1.LVL"},
        {"old/LVL1.lvl", folder.path() / "old" / "LVl1.LVL"},
        {"c:\\wendle.ped", folder.path() / "wendle.PED"},
        {"c:\\old\\lvl3.lvl", folder.path() / "old" / "lvl3.lvl"},
        {"c:\\old\\LVl3.LVL", folder.path() / "old" / "LVl3.LVL"},
        {"c:\\OLD\\lvl3.lvl", folder.path() / "old" / "lvl3.lvl"},  // the folder in another case
        {"c:\\OLD\\LVl3.LVL", folder.path() / "old" / "LVl3.LVL"},
    };
    for (const Case& c : cases) EXPECT_EQ(data.resolve(c.name), c.expected) << c.name;
}

TEST(DataFolder, TellsAMissingFolderFromAMissingFile) {
    TempDataFolder folder;
    std::filesystem::create_directories(folder.path() / "old" / "LVl2.LVL");  // a folder, not a file
    folder.writeLevel("LVl3.LVL", "6\r\n");
    const DataFolder data(folder.path());
    EXPECT_EQ(failureOf(data, "c:\\old\\LVl1.LVL"), "File not found");
    EXPECT_EQ(failureOf(data, "c:\\old\\LVl2.LVL"), "File not found");
    EXPECT_EQ(failureOf(data, "c:\\new\\LVl1.LVL"), "Path not found");
    EXPECT_EQ(failureOf(data, "c:\\"), "File not found");
    // Names that are more than another case of a file's or a folder's: a letter short or over.
    EXPECT_EQ(failureOf(data, "c:\\old\\lvl3.lv"), "File not found");
    EXPECT_EQ(failureOf(data, "c:\\old\\lvl3.lvll"), "File not found");
    EXPECT_EQ(failureOf(data, "c:\\OL\\LVl3.LVL"), "Path not found");
    EXPECT_EQ(failureOf(DataFolder(folder.path() / "nowhere"), "c:\\old\\LVl1.LVL"), "Path not found");
}

// A folder that may change is read again at every read; one that cannot answers a name
// from its first read, in every copy of it, but not past a smaller limit, and never
// keeps a read that failed.
TEST(DataFolder, ReadsAgainUnlessItsFilesCannotChange) {
    TempDataFolder folder;
    folder.writeLevel("LVl1.LVL", "6\r\n");
    const std::string name = "c:\\old\\LVl1.LVL";
    const ReadLimit roomy{64, "a level"};
    const DataFolder changing(folder.path());
    const DataFolder unchanging(folder.path(), DataChanges::Never);
    const DataFolder copy = unchanging;
    EXPECT_EQ(changing.read(name, roomy, "refused"), "6\r\n");
    EXPECT_EQ(unchanging.read(name, roomy, "refused"), "6\r\n");
    folder.writeLevel("LVl1.LVL", "99999\r\n");
    EXPECT_EQ(changing.read(name, roomy, "refused"), "99999\r\n");
    EXPECT_EQ(unchanging.read(name, roomy, "refused"), "6\r\n");
    EXPECT_EQ(copy.read(name, roomy, "refused"), "6\r\n");
    EXPECT_THROW(unchanging.read(name, ReadLimit{4, "a level"}, "refused"), FatalError);
    EXPECT_THROW(unchanging.read("c:\\old\\LVl2.LVL", roomy, "refused"), FatalError);
    folder.writeLevel("LVl2.LVL", "7\r\n");
    EXPECT_EQ(unchanging.read("c:\\old\\LVl2.LVL", roomy, "refused"), "7\r\n");
}

}  // namespace
}  // namespace wendle
