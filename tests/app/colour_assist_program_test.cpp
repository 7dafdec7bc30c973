// Colour assist through the whole program: a level's demo played headless with and
// without --colour-assist ends in the same state on the same palette indices (the rules
// read them back, so nothing the game does changes), and only the --screen picture's
// palette shows the kill colours' entries in their assisted light.
#include <gtest/gtest.h>

#include <string>

#include "platform/colour_assist.h"
#include "platform/vga_palette.h"
#include "support/png_reader.h"
#include "support/run_wendle.h"
#include "support/shipped_demo.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

const std::vector<std::string> LevelFive{"--warp", "5", "--time-limit", "2"};  // lava and grass in play

std::vector<std::string> withOptions(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(ColourAssistProgram, SameRunSameIndices) {
    const std::string demo = testing::shippedDemo("level05.demo");
    const testing::WendleRun plain = testing::runWendle(demo, LevelFive);
    const testing::WendleRun assisted = testing::runWendle(demo, withOptions(LevelFive, {"--colour-assist"}));
    ASSERT_EQ(plain.status, 0) << plain.errors;
    EXPECT_EQ(assisted.status, 0) << assisted.errors;
    nlohmann::json plainState = plain.state;
    nlohmann::json assistedState = assisted.state;
    plainState.erase("wallSeconds");  // the one figure of the machine, not of the game
    assistedState.erase("wallSeconds");
    EXPECT_EQ(assistedState, plainState);
    EXPECT_EQ(assisted.screen, plain.screen);
}

bool sameRgb(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(ColourAssistProgram, ScreenPictureShowsTheAssistedPalette) {
    testing::TempDataFolder folder;
    const std::string screen = (folder.path() / "screen.png").string();
    const std::vector<std::string> run{"--headless", "--demo", testing::shippedDemoPath("level05.demo"),
                                       "--screen",   screen,   "--colour-assist"};
    ASSERT_EQ(testing::runWendleQuietly(withOptions(run, LevelFive)), 0);
    const testing::ReadPng picture = testing::readPng(screen);
    ASSERT_EQ(picture.error, "");
    ASSERT_EQ(picture.palette.size(), 256U);
    const std::array<Rgb, 256> plain = modePalette(ScreenMode::Mode320x200x256);
    const std::array<Rgb, 256> assisted = withAssistedColours(plain);
    for (std::size_t index = 0; index < plain.size(); ++index)
        EXPECT_TRUE(sameRgb(picture.palette[index], assisted[index])) << index;
}

}  // namespace
}  // namespace wendle
