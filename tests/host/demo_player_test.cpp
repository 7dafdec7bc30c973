// Demo playback: one step per poll, and what the next token does to a wait.
#include "host/demo_player.h"

#include <gtest/gtest.h>

namespace wendle {
namespace {

using WaitEnd = DemoPlayer::WaitEnd;

// Plays short demo texts through a fresh player in each test and checks what polls and waits take
// from them. Both use up the same row of steps, so each expectation depends on the calls before
// it. A poll takes one step; a wait looks at the step ahead, takes a shift press, but leaves a key
// for the next poll.
DemoPlayer player(const char* text) { return DemoPlayer{parseDemo(text, "t.demo")}; }

TEST(DemoPlayer, HandsOutOnePollPerStepThenRunsOut) {
    DemoPlayer demo = player("a*2 .2 <shift> b");
    for (const char* expected : {"a", "a", "", "", "", "b"}) EXPECT_EQ(demo.nextPoll(), std::string(expected));
    EXPECT_EQ(demo.nextPoll(), std::nullopt);
    EXPECT_TRUE(demo.exhausted());
}

TEST(DemoPlayer, KeyEndsAWaitAndStaysForThePoll) {
    for (bool timed : {true, false}) {
        DemoPlayer demo = player("k .");
        EXPECT_EQ(demo.atWait(timed), WaitEnd::KeyPressed);
        EXPECT_EQ(demo.nextPoll(), "k");
        EXPECT_EQ(demo.nextPoll(), "");
    }
}

TEST(DemoPlayer, ShiftEndsAWaitAndIsUsedUp) {
    DemoPlayer demo = player("<shift>*2 k");
    EXPECT_EQ(demo.atWait(false), WaitEnd::ShiftPressed);
    EXPECT_EQ(demo.atWait(true), WaitEnd::ShiftPressed);
    EXPECT_EQ(demo.atWait(true), WaitEnd::KeyPressed);
    EXPECT_EQ(demo.nextPoll(), "k");
}

// A timed wait takes none of the three empty steps, so they still come out of the next three polls
// before the key.
TEST(DemoPlayer, TimedWaitLeavesEmptyPollsForThePolls) {
    DemoPlayer demo = player(".3 k");
    EXPECT_EQ(demo.atWait(true), WaitEnd::TimeRunsOut);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(demo.nextPoll(), "");
    EXPECT_EQ(demo.nextPoll(), "k");
}

TEST(DemoPlayer, UntimedWaitSkipsEmptyPollsToTheNextPress) {
    DemoPlayer demo = player(".3 . k .");
    EXPECT_EQ(demo.atWait(false), WaitEnd::KeyPressed);
    EXPECT_EQ(demo.nextPoll(), "k");
    EXPECT_EQ(demo.atWait(false), WaitEnd::RanOut);
    EXPECT_TRUE(demo.exhausted());
}

TEST(DemoPlayer, WaitAtTheEnd) {
    DemoPlayer demo = player("");
    EXPECT_EQ(demo.atWait(true), WaitEnd::TimeRunsOut);
    EXPECT_EQ(demo.atWait(false), WaitEnd::RanOut);
}

// The wait marks the first k as pressed, and one drop takes just that one. The second k was never
// waited on, so the second drop leaves it for the poll.
TEST(DemoPlayer, ClearingDropsOnlyAKeyThatEndedAWait) {
    DemoPlayer demo = player("k*2 m");
    demo.dropPressedKey();  // nothing pressed yet: nothing dropped
    EXPECT_EQ(demo.atWait(true), WaitEnd::KeyPressed);
    demo.dropPressedKey();
    demo.dropPressedKey();  // only once
    EXPECT_EQ(demo.nextPoll(), "k");
    EXPECT_EQ(demo.nextPoll(), "m");
}

}  // namespace
}  // namespace wendle
