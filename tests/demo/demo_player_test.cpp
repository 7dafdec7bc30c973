// Demo playback: one step per poll, what the next token does to a wait, and how a
// host's wait is answered from it.
#include "demo/demo_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "demo/demo_recorder.h"

namespace wendle {
namespace {

using WaitEnd = DemoPlayer::WaitEnd;

// Playback uses up the steps, so each check starts from a newly parsed player.
DemoPlayer player(const char* text) { return DemoPlayer{parseDemo(text, "t.demo")}; }

TEST(DemoPlayer, HandsOutOnePollPerStepThenRunsOut) {
    // A shift met by a poll takes up that poll and reads as no key: two empty polls from .2 and
    // one from the shift. An empty string means no key, while nullopt means the demo is over.
    DemoPlayer demo = player("a*2 .2 <shift> b");
    for (const char* expected : {"a", "a", "", "", "", "b"}) EXPECT_EQ(demo.nextPoll(), std::string(expected));
    EXPECT_EQ(demo.nextPoll(), std::nullopt);
    EXPECT_TRUE(demo.exhausted());
}

// The wait only looks at the key. Were it consumed there, the program's next poll would miss the
// press that ended the wait.
TEST(DemoPlayer, KeyEndsAWaitAndStaysForThePoll) {
    for (bool timed : {true, false}) {
        DemoPlayer demo = player("k .");
        EXPECT_EQ(demo.atWait(timed), WaitEnd::KeyPressed);
        EXPECT_EQ(demo.nextPoll(), "k");
        EXPECT_EQ(demo.nextPoll(), "");
    }
}

TEST(DemoPlayer, ShiftEndsAWaitAndIsUsedUp) {
    // Each wait takes one of the two shifts, so the third finds k.
    DemoPlayer demo = player("<shift>*2 k");
    EXPECT_EQ(demo.atWait(false), WaitEnd::ShiftPressed);
    EXPECT_EQ(demo.atWait(true), WaitEnd::ShiftPressed);
    EXPECT_EQ(demo.atWait(true), WaitEnd::KeyPressed);
    EXPECT_EQ(demo.nextPoll(), "k");
}

TEST(DemoPlayer, TimedWaitLeavesEmptyPollsForThePolls) {
    DemoPlayer demo = player(".3 k");
    // Time passing costs no steps: all three empty polls are still there afterwards.
    EXPECT_EQ(demo.atWait(true), WaitEnd::TimeRunsOut);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(demo.nextPoll(), "");
    EXPECT_EQ(demo.nextPoll(), "k");
}

TEST(DemoPlayer, UntimedWaitSkipsEmptyPollsToTheNextPress) {
    // An untimed wait can end only by a press, so it discards .3 and the single empty poll to
    // reach k. The second wait discards the last empty poll, finds no press and reports the demo
    // over.
    DemoPlayer demo = player(".3 . k .");
    EXPECT_EQ(demo.atWait(false), WaitEnd::KeyPressed);
    EXPECT_EQ(demo.nextPoll(), "k");
    EXPECT_EQ(demo.atWait(false), WaitEnd::RanOut);
    EXPECT_TRUE(demo.exhausted());
}

TEST(DemoPlayer, WaitAtTheEnd) {
    DemoPlayer demo = player("");
    // A timed wait ends by its clock even with no steps left; only an untimed one has nothing to
    // end it.
    EXPECT_EQ(demo.atWait(true), WaitEnd::TimeRunsOut);
    EXPECT_EQ(demo.atWait(false), WaitEnd::RanOut);
}

TEST(DemoPlayer, ClearingDropsOnlyAKeyThatEndedAWait) {
    // Of the two k presses, the one that ended the wait is dropped, so the polls see k once and
    // then m.
    DemoPlayer demo = player("k*2 m");
    demo.dropPressedKey();  // nothing pressed yet: nothing dropped
    EXPECT_EQ(demo.atWait(true), WaitEnd::KeyPressed);
    demo.dropPressedKey();
    demo.dropPressedKey();  // only once
    EXPECT_EQ(demo.nextPoll(), "k");
    EXPECT_EQ(demo.nextPoll(), "m");
}

// What a host's wait does with the demo: end at once, let its time pass, or find the
// demo over; a <shift> that ends it is recorded.
TEST(DemoWait, AnsweredFromTheDemo) {
    struct Case {
        const char* demo;
        double seconds;  // negative: untimed
        bool answered;
        // A list, so that a wait passing its time twice fails as surely as one passing the wrong
        // time.
        std::vector<double> timePassed;
        std::vector<DemoStep> recorded;
    };
    const DemoStep shift{DemoStep::Kind::Shift, {}, 1};
    // With .3 next, a wait of 2 seconds passes all 2, but an untimed one skips to k and passes
    // none. A key that ends a wait is not recorded here, as it stays for the poll.
    const Case cases[] = {
        {"k .", 2, true, {}, {}},
        {"k .", -1, true, {}, {}},
        {"<shift> k", 2, true, {}, {shift}},
        {"<shift> k", -1, true, {}, {shift}},
        {".3 k", 2, true, {2}, {}},
        {".3 k", -1, true, {}, {}},
        {"", 1.5, true, {1.5}, {}},
        {".3", -1, false, {}, {}},
        {"", -1, false, {}, {}},
    };
    for (const Case& c : cases) {
        // Without a recorder the answers and the time passed must be the same, and the unused
        // recorder stays empty.
        for (bool recording : {true, false}) {
            DemoPlayer demo = player(c.demo);
            DemoRecorder recorder;
            std::vector<double> passed;
            const bool answered = waitOnDemo(demo, c.seconds, recording ? &recorder : nullptr,
                                             [&](double seconds) { passed.push_back(seconds); });
            EXPECT_EQ(answered, c.answered) << c.demo << " for " << c.seconds;
            EXPECT_EQ(passed, c.timePassed) << c.demo << " for " << c.seconds;
            EXPECT_EQ(recorder.steps(), recording ? c.recorded : std::vector<DemoStep>{})
                << c.demo << " for " << c.seconds;
        }
    }
}

}  // namespace
}  // namespace wendle
