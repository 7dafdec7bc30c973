// The run timer's picture and place: its lines stacked in one box as wide as the widest,
// over the border above the picture when one can hold it, never off the window.
#include "host/timer_overlay.h"

#include <gtest/gtest.h>

namespace wendle {
namespace {

TEST(TimerOverlay, StacksItsLinesInOneBox) {
    const NotePicture one = drawNote("Run 0:01.00");
    const NotePicture two = drawNote("Best 0:02.36  this run");
    const NotePicture stacked = drawNoteLines({"Run 0:01.00", "Best 0:02.36  this run"});
    ASSERT_EQ(stacked.width, two.width);
    ASSERT_EQ(stacked.height, one.height + two.height);
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < stacked.width; ++x) {
            const std::uint32_t expected = x < one.width ? one.argb[y * one.width + x] : NotePicture::Box;
            ASSERT_EQ(stacked.argb[y * stacked.width + x], expected) << x << "," << y;
        }
    }
    for (int y = 0; y < two.height; ++y) {
        for (int x = 0; x < two.width; ++x) {
            ASSERT_EQ(stacked.argb[(one.height + y) * stacked.width + x], two.argb[y * two.width + x]) << x << "," << y;
        }
    }
    EXPECT_EQ(drawNoteLines({}).argb.size(), 0U);
}

struct TimerPlaceCase {
    const char* name;
    int windowWidth, windowHeight;
    ViewRect picture;
    ViewRect expected;
};

class TimerPlace : public ::testing::TestWithParam<TimerPlaceCase> {};

TEST_P(TimerPlace, UsesTheBorderAboveWhenItCanHoldTheTimer) {
    const TimerPlaceCase& c = GetParam();
    const ViewRect place = timerPlace(c.windowWidth, c.windowHeight, c.picture, 300, 42);
    EXPECT_EQ(place, c.expected);
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    EXPECT_LE(place.y + place.height, c.windowHeight);
}

INSTANTIATE_TEST_SUITE_P(Windows, TimerPlace,
                         ::testing::Values(
                             // 4:3 filling the window: over the picture's top left corner, 8 pixels in at scale 2.
                             TimerPlaceCase{"no_border", 640, 480, {0, 0, 640, 480}, {8, 8, 300, 42}},
                             // Square pixels in a 4:3 window: the timer centred in the band above.
                             TimerPlaceCase{"band_above", 960, 720, {0, 60, 960, 600}, {12, (60 - 42) / 2, 300, 42}},
                             // A wide window: bars left and right, the timer at the top of the left one.
                             TimerPlaceCase{"bar_left", 1600, 480, {480, 0, 640, 480}, {90, 8, 300, 42}},
                             // A band too thin for it: over the picture after all.
                             TimerPlaceCase{"thin_band", 640, 480, {0, 20, 640, 440}, {8, 28, 300, 42}}),
                         [](const ::testing::TestParamInfo<TimerPlaceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace wendle
