// The replay viewer's seek bar: which frame a press on it stands for, where it is, how
// much of it is lit, and its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/replay_bar.h"

namespace wendle {
namespace {

// Checks the seek bar's arithmetic with fixed numbers, with no window or replay behind it. The row
// of a press decides whether the bar was hit, and its column is turned into a frame. For drawing,
// the bar's strip is worked out first in window pixels, and the lit part is then measured along
// that strip.
constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;

struct BarPress {
    int column;
    int end;
    int frame;
};

TEST(ReplayBar, APressStandsForTheFrameAsFarAlongTheReplay) {
    // Columns 0 to 319 spread over frames 1 to the end, rounded to the nearest: column 101 of 1009
    // frames gives 1 + 101 * 1008 / 319 = 320.1, so 320, and column 160 gives 506.6, so 507.
    // Columns off either side count as the edge.
    const std::vector<BarPress> presses{
        {0, 1009, 1},
        {ScreenWidth - 1, 1009, 1009},
        {-40, 1009, 1},
        {ScreenWidth + 9, 1009, 1009},
        {101, 1009, 320},
        {160, 1009, 507},
        {0, 1, 1},
        {ScreenWidth - 1, 1, 1},
        {ScreenWidth - 1, 2, 2},
        {159, 2, 1},
        {160, 2, 2},
    };
    for (const BarPress& press : presses) {
        EXPECT_EQ(frameAtBar(press.column, ScreenWidth, press.end), press.frame)
            << "column " << press.column << " of a replay of " << press.end;
    }
}

TEST(ReplayBar, CoversTheBottomRowsOnly) {
    EXPECT_FALSE(onReplayBar(ScreenHeight - ReplayBarRows - 1, ScreenHeight));
    EXPECT_TRUE(onReplayBar(ScreenHeight - ReplayBarRows, ScreenHeight));
    EXPECT_TRUE(onReplayBar(ScreenHeight - 1, ScreenHeight));
    EXPECT_FALSE(onReplayBar(ScreenHeight, ScreenHeight));
    const ViewRect picture{32, 0, 960, 720};
    const ViewRect strip = replayBarStrip(picture, ScreenHeight);
    EXPECT_EQ(strip, (ViewRect{32, 720 - 28, 960, 28}));
}

TEST(ReplayBar, TheLitPartIsAsLongAsTheFrameIsFarAlong) {
    const ViewRect strip{0, 692, 960, 28};
    EXPECT_EQ(replayBarPlayed(strip, ReplayBar{0, 1000}).width, 0);
    EXPECT_EQ(replayBarPlayed(strip, ReplayBar{250, 1000}).width, 240);
    EXPECT_EQ(replayBarPlayed(strip, ReplayBar{1000, 1000}).width, 960);
    // A frame past the end lights the full 960 pixels and no more.
    EXPECT_EQ(replayBarPlayed(strip, ReplayBar{5000, 1000}).width, 960);
}

TEST(ReplayBar, ItsLinesSayTheFrameSpeedPauseAndKeys) {
    EXPECT_EQ(replayBarLines(ReplayBar{58, 1009, true, "1x", "p"}),
              (std::vector<std::string>{"frame 58 / 1009  1x  paused", "keys: p"}));
    EXPECT_EQ(replayBarLines(ReplayBar{7, 9, false, "0.25x", ""}),
              (std::vector<std::string>{"frame 7 / 9  0.25x", "keys: -"}));
}

}  // namespace
}  // namespace wendle
