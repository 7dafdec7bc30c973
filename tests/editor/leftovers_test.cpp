// What a save cut short left beside a level: every leftover of ours goes when the level is
// opened, but the newest whole copy written after the level is kept to be offered; names
// that are not ours stay.
#include "editor/leftovers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "levels/level_text.h"
#include "support/crash_file_system.h"

namespace wendle {
namespace {

using testing::CrashFileSystem;

const std::filesystem::path Folder = "/data/old";
const std::filesystem::path Level = Folder / "LVl1.LVL";

std::string levelOf(char code) {
    GridCells cells{};
    cells.fill(code);
    return levelFileText(cells);
}

struct LeftoverCase {
    const char* name;
    // Files put in this order: a later one is newer. "LEVEL" stands for the level itself.
    std::vector<std::pair<std::string, std::string>> files;
    std::optional<std::string> offered;  // the file kept to be offered
    std::vector<std::string> left;       // what the folder holds afterwards
};

void PrintTo(const LeftoverCase& c, std::ostream* out) { *out << c.name; }

const std::string Whole2 = levelOf('2'), Whole3 = levelOf('3'), Torn = levelOf('4').substr(0, 100);

const LeftoverCase LeftoverCases[] = {
    {"NewerWholeCopyIsOffered",
     {{"LEVEL", levelOf('1')}, {".LVl1.LVL.k3x9q2.tmp", Whole2}},
     ".LVl1.LVL.k3x9q2.tmp",
     {".LVl1.LVL.k3x9q2.tmp", "LVl1.LVL"}},
    {"EarlierVersionsFixedNameIsOfferedToo",
     {{"LEVEL", levelOf('1')}, {"LVl1.LVL.tmp", Whole2}},
     "LVl1.LVL.tmp",
     {"LVl1.LVL", "LVl1.LVL.tmp"}},
    {"OlderCopyGoes", {{".LVl1.LVL.k3x9q2.tmp", Whole2}, {"LEVEL", levelOf('1')}}, std::nullopt, {"LVl1.LVL"}},
    {"TornCopyGoes", {{"LEVEL", levelOf('1')}, {".LVl1.LVL.k3x9q2.tmp", Torn}}, std::nullopt, {"LVl1.LVL"}},
    {"BackupsCopiesGoUnoffered",
     {{"LEVEL", levelOf('1')}, {".LVl1.LVL.bak.k3x9q2.tmp", Whole2}, {"LVl1.LVL.bak.tmp", Whole2}},
     std::nullopt,
     {"LVl1.LVL"}},
    {"OnlyTheNewestOfTwoIsKept",
     {{"LEVEL", levelOf('1')}, {".LVl1.LVL.aaaa.tmp", Whole2}, {".LVl1.LVL.bbbb.tmp", Whole3}, {"LVl1.LVL.tmp", Torn}},
     ".LVl1.LVL.bbbb.tmp",
     {".LVl1.LVL.bbbb.tmp", "LVl1.LVL"}},
    {"ANewLevelsCopyIsOffered", {{".LVl1.LVL.k3x9q2.tmp", Whole2}}, ".LVl1.LVL.k3x9q2.tmp", {".LVl1.LVL.k3x9q2.tmp"}},
    {"OtherNamesStay",
     {{"LEVEL", levelOf('1')},
      {".LVl12.LVL.k3x9q2.tmp", Whole2},
      {"LVl12.LVL.tmp", Whole2},
      {"LVl1.LVL.bak", Whole2},
      {"notes.tmp", "mine"}},
     std::nullopt,
     {".LVl12.LVL.k3x9q2.tmp", "LVl1.LVL", "LVl1.LVL.bak", "LVl12.LVL.tmp", "notes.tmp"}},
};

class LeftoverSweep : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverSweep, RemovesOursAndKeepsTheNewestWholeCopy) {
    CrashFileSystem files;
    files.put("/data/wendle.PED", "");
    for (const auto& [name, bytes] : GetParam().files) files.put(name == "LEVEL" ? Level : Folder / name, bytes);
    const std::optional<NewerCopy> copy = clearLeftovers(files, Level);
    if (GetParam().offered) {
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->path, Folder / *GetParam().offered);
        EXPECT_EQ(levelFileText(copy->cells), *files.contents(copy->path));
    } else {
        EXPECT_FALSE(copy) << copy->path;
    }
    EXPECT_EQ(files.names(Folder), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftoverSweep, ::testing::ValuesIn(LeftoverCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NewerCopyQuestion, NamesTheLevelFile) {
    EXPECT_EQ(newerCopyQuestion(Level), "A newer unsaved copy of LVl1.LVL was found. Restore? Y/N");
}

}  // namespace
}  // namespace wendle
