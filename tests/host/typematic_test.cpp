// The game's own key repeat: 250 ms, then 30 a second, for the key held last.
#include "host/typematic.h"

#include <gtest/gtest.h>

namespace wendle {
namespace {

using Clock = Typematic::Clock;
using std::chrono::milliseconds;

// Well above the clock's zero, so no time in these tests sits at the epoch.
const Clock::time_point T0 = Clock::time_point{} + milliseconds(10000);

TEST(Typematic, RepeatsAfterTheDelayAtThirtyASecond) {
    Typematic typematic;
    typematic.press(4, "a", T0);
    EXPECT_EQ(typematic.due(T0 + milliseconds(249)).count, 0);
    // A press at T0 has its first repeat at exactly 250 ms, and asking for it uses it up. The loop
    // below therefore counts later repeats only: thirty in the 1000 ms up to 1250.
    auto first = typematic.due(T0 + milliseconds(250));
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.keystroke, "a");
    int repeats = 0;
    for (int ms = 251; ms <= 1250; ++ms) repeats += typematic.due(T0 + milliseconds(ms)).count;
    EXPECT_EQ(repeats, 30);
}

TEST(Typematic, ReleaseStopsOnlyTheHeldKey) {
    Typematic typematic;
    typematic.press(4, "a", T0);
    // b's delay runs from its own press, so its first repeat falls at 350 ms, before the query at
    // 360. Releasing 4 must leave it running.
    typematic.press(5, "b", T0 + milliseconds(100));  // the newer key takes over
    typematic.release(4);
    EXPECT_EQ(typematic.due(T0 + milliseconds(360)).keystroke, "b");
    typematic.release(5);
    EXPECT_EQ(typematic.due(T0 + milliseconds(2000)).count, 0);
}

TEST(Typematic, ModifierRepeatsArePressesWithoutKeystrokes) {
    Typematic typematic;
    typematic.press(225, std::nullopt, T0);
    // Repeats fall at 250 and about 283 ms, the third only at about 317.
    auto repeats = typematic.due(T0 + milliseconds(300));
    EXPECT_EQ(repeats.count, 2);
    EXPECT_FALSE(repeats.keystroke);
}

TEST(Typematic, CharacterArrivingAfterTheKeyDownIsRepeated) {
    Typematic typematic;
    typematic.press(4, std::nullopt, T0);
    typematic.setKeystroke(4, "A");
    typematic.setKeystroke(9, "x");  // not the held key
    EXPECT_EQ(typematic.due(T0 + milliseconds(250)).keystroke, "A");
}

TEST(Typematic, AStallMakesUpOnlyAFewRepeats) {
    Typematic typematic;
    typematic.press(4, "a", T0);
    EXPECT_EQ(typematic.due(T0 + milliseconds(5000)).count, Typematic::MaxCatchUp);
    // Some 143 repeats fell due in those five seconds. Those above the cap are dropped rather than
    // saved for the next call.
    EXPECT_EQ(typematic.due(T0 + milliseconds(5010)).count, 0);
}

}  // namespace
}  // namespace wendle
