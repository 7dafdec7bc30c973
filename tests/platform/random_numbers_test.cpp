// The random sequence and the rounding helpers against the game's figures.
#include <gtest/gtest.h>

#include "platform/random_numbers.h"

namespace wendle {
namespace {

// Pins the generator and the rounding helpers to exact results. Each new RandomSequence starts
// from the same seed, so the tests do not depend on each other. The expected values are whole
// numbers over 2^24, which a float holds exactly, so plain equality is enough.
TEST(RandomSequence, FirstValuesFromTheFixedStartSeed) {
    RandomSequence random;
    EXPECT_EQ(random.next(), 11837123.0f / 16777216.0f);
    EXPECT_EQ(random.next(), 8949370.0f / 16777216.0f);
    EXPECT_EQ(random.next(), 9722709.0f / 16777216.0f);
}

TEST(RandomSequence, FirstSpeckLandsAt225x106) {
    RandomSequence random;
    // 0.70555 * 320 is 225.8 and 0.53343 * 200 is 106.7; both are floored.
    EXPECT_EQ(floorOf(random.next() * 320), 225);
    EXPECT_EQ(floorOf(random.next() * 200), 106);
}

TEST(Rounding, FloorAndHalfEvenTable) {
    struct Case {
        float x;
        float floor;
        int even;
    };
    const Case cases[] = {{2.7f, 2, 3},    {-0.5f, -1, 0},  {5, 5, 5},    {2.5f, 2, 2}, {3.5f, 3, 4},
                          {-2.5f, -3, -2}, {14.6f, 14, 15}, {0.5f, 0, 0}, {1.5f, 1, 2}, {319.99f, 319, 320}};
    for (const Case& c : cases) {
        EXPECT_EQ(floorOf(c.x), c.floor) << c.x;
        EXPECT_EQ(roundHalfEven(c.x), c.even) << c.x;
    }
}

}  // namespace
}  // namespace wendle
