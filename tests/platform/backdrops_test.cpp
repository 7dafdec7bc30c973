// The speckle backdrops: fixed positions from the unseeded sequence, its exact advance,
// colours rounded half to even and circles clipped at the screen edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display.h"
#include "platform/random_numbers.h"
#include "platform/backdrops.h"

namespace wendle {
namespace {

class SpeckleTest : public ::testing::Test {
protected:
    SpeckleTest() { display.setScreenMode(ScreenMode::Mode320x200x256); }

    long count(int colour) const { return std::count(display.pixels().begin(), display.pixels().end(), colour); }

    // The sequence after `values` more draws from a fresh start.
    static RandomSequence advancedBy(int values) {
        RandomSequence sequence;
        for (int i = 0; i < values; ++i) sequence.next();
        return sequence;
    }

    Display display;
    RandomSequence random;
};

TEST_F(SpeckleTest, TitleBackdropStartsWithTheFixedWhitePixels) {
    drawSquareSpecks(display, random, 0, 15);
    // The first specks' positions replayed from a fresh sequence, and white on the screen.
    RandomSequence replay;
    const std::pair<int, int> expected[] = {{225, 106}, {185, 57}, {96, 154}};
    for (const auto& [x, y] : expected) {
        EXPECT_EQ(floorOf(replay.next() * 320), x);
        EXPECT_EQ(floorOf(replay.next() * 200), y);
        EXPECT_EQ(display.readPixel(static_cast<float>(x), static_cast<float>(y)), 15);
    }
    EXPECT_GT(count(15), 600);
    EXPECT_EQ(count(15) + count(0), 320 * 200);
}

TEST_F(SpeckleTest, SecondBackdropContinuesTheSequence) {
    drawSquareSpecks(display, random, 0, 15);
    display.clearScreen();
    RandomSequence probe = random;
    EXPECT_EQ(floorOf(probe.next() * 320), 291);
    EXPECT_EQ(floorOf(probe.next() * 200), 10);
    drawSquareSpecks(display, random, 0, 15);
    EXPECT_EQ(display.readPixel(291, 10), 15);
}

TEST_F(SpeckleTest, EachBackdropUsesAFixedCountOfValues) {
    drawSquareSpecks(display, random, 0, 15);
    EXPECT_EQ(random.seed(), advancedBy(1280).seed());
    drawCircleSpecks(display, random, 0, 15);
    EXPECT_EQ(random.seed(), advancedBy(1280 + 1920).seed());
    drawSquareSpecks(display, random, 0, 15);
    EXPECT_EQ(random.seed(), advancedBy(1280 + 1920 + 1280).seed());
}

TEST_F(SpeckleTest, ColoursRoundHalfToEven) {
    struct Case {
        float colour;
        int painted;
    };
    const Case cases[] = {{14.5f, 14}, {15.5f, 16}, {4, 4}};
    for (const Case& c : cases) {
        display.clearScreen();
        drawSquareSpecks(display, random, 0, c.colour);
        EXPECT_GT(count(c.painted), 600) << c.colour;
        display.clearScreen();
        drawCircleSpecks(display, random, 0, c.colour);
        EXPECT_GT(count(c.painted), 600) << c.colour;
    }
}

TEST_F(SpeckleTest, CircleSpecksAreCrossesRingsAndSinglePixels) {
    RandomSequence replay = random;
    drawCircleSpecks(display, random, 0, 9);
    const int x = static_cast<int>(floorOf(replay.next() * 320));
    const int y = static_cast<int>(floorOf(replay.next() * 200));
    const float v = replay.next();
    // The first circle's size follows from its radius value; later specks may cover its
    // neighbours but the pixels it paints stay colour 9.
    if (v <= 0.25f) {
        EXPECT_EQ(display.readPixel(static_cast<float>(x), static_cast<float>(y)), 9);
    } else {
        EXPECT_EQ(display.readPixel(static_cast<float>(x), static_cast<float>(y - 1)), 9);
        EXPECT_EQ(display.readPixel(static_cast<float>(x), static_cast<float>(y + 1)), 9);
    }
    EXPECT_GT(count(9), 640);
}

}  // namespace
}  // namespace wendle
