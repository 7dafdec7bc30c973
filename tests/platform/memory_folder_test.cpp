// A folder in memory answers every name as a real folder with the same files does: the
// same bytes, or the same failure; a linked file is read when asked for, within the cap.
#include "platform/memory_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/data_folder.h"
#include "platform/program_end.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::TempDataFolder;

constexpr ReadLimit EightBytes{8, "a small file"};

// The bytes read, or the failure's message.
std::string readOutcome(const DataFolder& data, const std::string& name, ReadLimit limit = EightBytes) {
    try {
        return "read " + data.read(name, limit, "Permission denied");
    } catch (const FatalError& error) {
        return error.message() + " (" + error.where() + ")";
    }
}

TEST(MemoryFolder, AnswersEveryNameAsARealFolderWithTheSameFiles) {
    const TempDataFolder disk;
    auto memory = std::make_shared<MemoryFolder>();
    const auto both = [&](const std::string& name, const std::string& bytes) {
        disk.write(name, bytes);
        memory->hold(name, bytes);
    };
    both("old/LVl1.LVL", "1\r\n");
    both("old/LVl3.LVL", "3\r\n");
    both("old/lvl3.lvl", "33\r\n");
    both("wendle.PED", "title");
    both("old/big.LVL", "more than eight");
    std::filesystem::create_directories(disk.path() / "old" / "LVl2.LVL");  // a folder, not a file
    memory->hold("old/LVl2.LVL/inside", "");
    const DataFolder real(disk.path());
    const DataFolder held(memory);
    const char* const names[] = {
        "c:\\old\\LVl1.LVL", "c:\\OLD\\lvl1.lvl", "old/LVL1.lvl",      "c:\\wendle.ped",    "c:\\old\\lvl3.lvl",
        "c:\\old\\LVl3.LVL", "c:\\old\\LVl2.LVL", "c:\\old\\LVl4.LVL", "c:\\new\\LVl1.LVL", "c:\\",
        "c:\\old\\lvl3.lv",  "c:\\OL\\LVl3.LVL",  "c:\\wendle.PED\\x", "c:\\old\\big.LVL",
    };
    for (const char* name : names) EXPECT_EQ(readOutcome(held, name), readOutcome(real, name)) << name;
}

TEST(MemoryFolder, ReadsALinkedFileWhenAskedAndWithinTheCap) {
    const TempDataFolder disk;
    auto memory = std::make_shared<MemoryFolder>();
    memory->link("wendle.PED", disk.path() / "wendle.PED");
    memory->link("old/LVl2.LVL", disk.path() / "big");
    memory->hold("old/LVl1.LVL", "first");
    memory->hold("c:\\old\\LVl1.LVL", "second");  // the same name: the later stands in
    const DataFolder held(memory);
    EXPECT_EQ(readOutcome(held, "c:\\wendle.PED"), "Permission denied (opening c:\\wendle.PED)");  // not there yet
    disk.write("wendle.PED", "picture");
    disk.write("big", "more than eight");
    EXPECT_EQ(readOutcome(held, "c:\\wendle.PED"), "read picture");
    EXPECT_EQ(readOutcome(held, "c:\\old\\LVl2.LVL"), "Permission denied (opening c:\\old\\LVl2.LVL)");
    EXPECT_EQ(readOutcome(held, "c:\\old\\LVl1.LVL"), "read second");
    EXPECT_THROW(held.resolve("c:\\old\\LVl1.LVL"), FatalError);  // nothing in memory has a host path
}

}  // namespace
}  // namespace wendle
