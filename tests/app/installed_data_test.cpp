// The default data folder: the installed one beside the program only when it holds the
// title picture, the folder built in otherwise.
#include "app/installed_data.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_data_folder.h"

namespace wendle {
namespace {

struct LookupCase {
    const char* name;
    const char* installedFile;  // written below the prefix; nullptr for none
    // False passes an empty program path, which leaves the relative data folder nothing to start
    // from.
    bool knowsProgram;
    bool findsInstalled;
};

class DefaultDataFolder : public ::testing::TestWithParam<LookupCase> {};

TEST_P(DefaultDataFolder, PrefersTheInstalledDataOnlyWhenItIsThere) {
    const LookupCase& c = GetParam();
    const testing::TempDataFolder prefix;
    std::filesystem::create_directories(prefix.path() / "bin");
    // Made for every row, so an installed folder that merely exists must not win; the stream below
    // also needs "old" to be there, as it creates no folders.
    std::filesystem::create_directories(prefix.path() / "share/wendle/old");
    if (c.installedFile != nullptr) std::ofstream(prefix.path() / "share/wendle" / c.installedFile) << "777\n999\n";
    const std::filesystem::path program = c.knowsProgram ? prefix.path() / "bin/wendle" : std::filesystem::path();
    const std::filesystem::path found = defaultDataFolder({program, "../share/wendle", "/built/in/data"});
    // Paths compare by spelling, not by what is on disk: from bin/wendle, "../share/wendle" has to
    // come back as share/wendle under the prefix, with no "bin/.." left in it.
    EXPECT_EQ(found, c.findsInstalled ? prefix.path() / "share/wendle" : std::filesystem::path("/built/in/data"));
}

// The last row does install the title picture, so only the unknown program path can cause its
// fallback. Row names become test names: letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Lookups, DefaultDataFolder,
                         ::testing::Values(LookupCase{"installed", "wendle.PED", true, true},
                                           LookupCase{"only_levels_installed", "old/LVl1.LVL", true, false},
                                           LookupCase{"nothing_installed", nullptr, true, false},
                                           LookupCase{"program_unknown", "wendle.PED", false, false}),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(DefaultDataFolder, AFolderNamedLikeTheTitlePictureIsNoData) {
    const testing::TempDataFolder prefix;
    // Creates wendle.PED itself as a directory, so a check for mere existence would wrongly accept
    // this folder.
    std::filesystem::create_directories(prefix.path() / "share/wendle/wendle.PED");
    EXPECT_EQ(defaultDataFolder({prefix.path() / "bin/wendle", "../share/wendle", "/built/in"}), "/built/in");
}

}  // namespace
}  // namespace wendle
