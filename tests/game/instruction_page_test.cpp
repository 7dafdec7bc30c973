// The instructions page shows, row by row, the text the game has always shown (its
// spellings included), read back from the screen's pixels, not from the table it is
// printed from.
#include <gtest/gtest.h>

#include <string>

#include "game/run_controller.h"
#include "game_rig.h"

namespace wendle {
namespace {

using testing::gameFixture;
using testing::GameRig;
using testing::ScreenShot;
using testing::showsText;

constexpr const char* InstructionPage[] = {
    "Instructions:",
    "=============",
    "p = right, o = left, q = up and a = down. When you learn",
    "to jump, press space to jump.",
    "Collect the turquois slug pelet in the bottom right corner",
    "to procede to the next stage.",
    "Don't stand on red lava.",
    "If you go in the blue water you slide in the direction you're",
    "facing.",
    "Most red things kill you.",
    "Read the level tip/joke at the top of each screen.",
    "Don't try to exit the level via the edge of the box, the white",
    "center of the frame kills you!",
    "good luck!",
};
constexpr int BrightWhite = 15;

TEST(InstructionPage, ShowsEveryRowAsTheGameAlwaysHas) {
    GameRig rig(gameFixture("blank_title"));
    rig.host.type("2");
    rig.host.pressDuringWait("4");
    rig.runProgram();
    ASSERT_EQ(rig.host.pageShots.size(), 1u);
    const ScreenShot& page = rig.host.pageShots[0];
    int row = 1;
    for (const char* line : InstructionPage) {
        EXPECT_TRUE(showsText(page, ScreenMode::Mode640x350x16, row, 1, line, BrightWhite)) << "row " << row;
        // Nothing after the line's end on its row.
        EXPECT_TRUE(showsText(page, ScreenMode::Mode640x350x16, row, static_cast<int>(std::string(line).size()) + 1,
                              " ", BrightWhite))
            << "row " << row;
        ++row;
    }
    EXPECT_TRUE(showsText(page, ScreenMode::Mode640x350x16, row, 1, std::string(80, ' '), BrightWhite))
        << "a row after the last";
}

}  // namespace
}  // namespace wendle
