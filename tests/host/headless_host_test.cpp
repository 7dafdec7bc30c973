// The headless host: its virtual clock, demo input at polls and waits, and its ends.
#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {
namespace {

// A platform over a headless host playing the given demo.
struct HeadlessFixture {
    // The demo name only labels the parsed text, and the data folder does not exist, so a test
    // built on this fixture must not need a data file.
    explicit HeadlessFixture(const char* demo, HeadlessOptions options = {})
        : host(options, DemoPlayer{parseDemo(demo, "t.demo")}), platform(host, DataFolder("/nonexistent")) {}
    // Must stay declared before the platform, which is constructed with a reference to it; members
    // are built in the order they are declared.
    HeadlessHost host;
    Platform platform;
};

// Runs the call and hands back the reason carried by the ProgramEnd it throws. Ends through here
// must have status 0, so a fatal error with status 1 is caught by its own test instead.
EndReason endOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
        return end.reason;
    }
    // Reached when nothing was thrown. The value returned next differs from the Demo and Limit the
    // callers expect, so their comparison fails too.
    ADD_FAILURE() << "the program did not end";
    return EndReason::FatalError;
}

TEST(HeadlessClock, BusyPollsCostAMillisecondEach) {
    HeadlessFixture run(".10");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(run.platform.pollKey(), "");
    EXPECT_DOUBLE_EQ(run.host.clockSeconds(), 10 * HeadlessHost::PollSeconds);
}

// A poll right after a frame is free, as the frame has already moved the clock. At 50 fps the 99
// frames cost 99 * 0.02 = 1.98 s, and only the opening poll adds PollSeconds to that.
TEST(HeadlessClock, FramesCostOneOverFpsAndTheirPollNothingMore) {
    struct Case {
        int fps;
        double frameSeconds;
    };
    for (Case c : {Case{200, 0.005}, Case{50, 0.02}, Case{0, 1.0 / HeadlessHost::UnpacedFramesPerSecond}}) {
        HeadlessFixture run(".100", {c.fps, 3600});
        run.platform.pollKey();  // the first poll comes before any frame
        for (int frame = 0; frame < 99; ++frame) {
            run.platform.endFrame();
            run.platform.pollKey();
        }
        EXPECT_NEAR(run.host.clockSeconds(), HeadlessHost::PollSeconds + 99 * c.frameSeconds, 1e-9) << c.fps;
    }
}

// The pause is rounded to whole clock ticks, so one second takes 19 * 0.0549 = about 1.044 s. The
// empty step is not used up by it and still comes out of the first poll.
TEST(HeadlessClock, TimedPauseRunsItsFullTimeWhenNoKeyIsNext) {
    HeadlessFixture run(". k");
    run.platform.sleepSeconds(1);
    // 18 ticks from the next tick of the PC clock, which at time 0 is one tick away.
    EXPECT_NEAR(run.host.clockSeconds(), 19 * 65536.0 / 1193182.0, 1e-9);
    EXPECT_EQ(run.platform.pollKey(), "");
    EXPECT_EQ(run.platform.pollKey(), "k");
}

TEST(HeadlessWaits, KeyNextEndsThePauseAtOnceAndIsTheNextPoll) {
    HeadlessFixture run("k m");
    run.platform.sleepSeconds(5);
    // Zero seconds means a pause without a time limit. It ends on the same k as the pause before,
    // since only a poll takes the key.
    run.platform.sleepSeconds(0);
    EXPECT_EQ(run.host.clockSeconds(), 0);
    EXPECT_EQ(run.platform.pollKey(), "k");
    EXPECT_EQ(run.platform.pollKey(), "m");
}

TEST(HeadlessWaits, ShiftEndsThePauseAndQueuesNothing) {
    HeadlessFixture run("<shift> k");
    run.platform.sleepSeconds(3);
    EXPECT_EQ(run.host.clockSeconds(), 0);
    EXPECT_EQ(run.platform.pollKey(), "k");
}

// Without a time limit the pause runs through all 500 empty steps at once, so the first poll
// already gets k.
TEST(HeadlessWaits, UntimedPauseSkipsEmptyPollsToTheNextKey) {
    HeadlessFixture run(".500 k");
    run.platform.sleepSeconds(0);
    EXPECT_EQ(run.platform.pollKey(), "k");
    EXPECT_EQ(endOf([&] { run.platform.pollKey(); }), EndReason::Demo);
}

TEST(HeadlessEnds, ExhaustedDemoEndsAtTheNextPollOrUntimedWait) {
    HeadlessFixture polled("k");
    EXPECT_EQ(polled.platform.pollKey(), "k");
    EXPECT_EQ(endOf([&] { polled.platform.pollKey(); }), EndReason::Demo);
    HeadlessFixture waited(".3");
    EXPECT_EQ(endOf([&] { waited.platform.sleepSeconds(0); }), EndReason::Demo);
}

// The 5000 empty steps outlast the limit, so the demo cannot be what ends the run. The poll that
// throws is not counted, and the margin of one allows for rounding in the summed clock.
TEST(HeadlessEnds, TimeLimitEndsOncePassed) {
    HeadlessFixture run(".5000", {200, 1.0});
    int polls = 0;
    EXPECT_EQ(endOf([&] {
                  for (;;) {
                      run.platform.pollKey();
                      ++polls;
                  }
              }),
              EndReason::Limit);
    EXPECT_GT(run.host.clockSeconds(), 1.0);
    EXPECT_NEAR(polls, 1000, 1);
}

// With an empty demo a timed pause would simply run its time. The limit of 2.5 s falls inside the
// 10 s, so the pause itself has to end the program.
TEST(HeadlessEnds, TimeLimitAlsoEndsALongPause) {
    HeadlessFixture run("", {200, 2.5});
    EXPECT_EQ(endOf([&] { run.platform.sleepSeconds(10); }), EndReason::Limit);
}

// One call of each kind the host counts as work, by name.
const std::vector<std::pair<const char*, std::function<void(HeadlessHost&)>>>& callsOfEveryKind() {
    // Built once and shared by the work limit and the turn tests. A new kind of counted call added
    // here is covered by both. The waits are kept to a millisecond so that many of them stay far
    // below the time limit.
    static const std::vector<std::pair<const char*, std::function<void(HeadlessHost&)>>> calls{
        {"poll", [](HeadlessHost& host) { host.takeKeystroke(); }},
        {"frame", [](HeadlessHost& host) { host.endFrame(); }},
        {"timed wait", [](HeadlessHost& host) { host.waitForKeyPress(0.001); }},
        {"pause", [](HeadlessHost& host) { host.idle(0.001); }},
    };
    return calls;
}

// The limit is the number of calls allowed: calls 1 to 10 go through and the 11th throws. A fresh
// host for each kind keeps the counts apart, and the high time limit leaves the work limit as the
// only cause of a Limit end.
TEST(HeadlessEnds, WorkLimitEndsTheRunAtTheCallPastItOfEveryKind) {
    constexpr std::uint64_t Limit = 10;
    const auto& calls = callsOfEveryKind();
    for (const auto& [kind, call] : calls) {
        HeadlessFixture run(".1000", {200, 3600, Limit});
        for (std::uint64_t each = 0; each < Limit; ++each) call(run.host);
        EXPECT_FALSE(run.host.pastWorkLimit()) << kind;
        EXPECT_EQ(endOf([&] { call(run.host); }), EndReason::Limit) << kind;
        EXPECT_TRUE(run.host.pastWorkLimit()) << kind;
    }
    HeadlessFixture unbounded(".1000");
    // Exactly as many polls as the demo has steps; one more would end the program with Demo.
    for (int each = 0; each < 1000; ++each) unbounded.host.takeKeystroke();
    EXPECT_FALSE(unbounded.host.pastWorkLimit());
}

// The program's turn, as the page's build hands one in: counts its calls.
int turnsGiven = 0;
// Counts in a variable shared by the tests, so each test sets it to zero before it starts.
void countTurn() { ++turnsGiven; }

// Sets the program's turn for the life of a test, as the page's entry does for its program.
struct ProgramTurn {
    explicit ProgramTurn(ReplayTurn turn) { setReplayTurn(turn); }
    ~ProgramTurn() { setReplayTurn(nullptr); }
    // A copy would clear the turn when it was destroyed, while the first object was still meant to
    // hold it.
    ProgramTurn(const ProgramTurn&) = delete;
    ProgramTurn& operator=(const ProgramTurn&) = delete;
};

// The inner block limits the life of the turn. Its end clears the turn, so the second host runs
// without one, and the count staying at 1 over its 100 further calls shows that it gave none.
TEST(HeadlessTurns, AProgramsTurnComesAtTheFirstCallOfEveryKindAndNoneWithoutOne) {
    const auto& calls = callsOfEveryKind();
    for (const auto& [kind, call] : calls) {
        turnsGiven = 0;
        {
            const ProgramTurn turn(countTurn);
            HeadlessFixture run(".1000");
            call(run.host);
            EXPECT_EQ(turnsGiven, 1) << kind << ": the replay's first call gives the program its turn";
        }
        HeadlessFixture desktop(".1000");
        for (int each = 0; each < 100; ++each) call(desktop.host);
        EXPECT_EQ(turnsGiven, 1) << kind << ": a program that hands no turn gets none";
    }
}

// A replay made while turns are held (the ghost's, made where the page may not stop)
// gives none, and the program's turn is back once the hold ends.
TEST(HeadlessTurns, NoneWhileHeldAndTheTurnBackAfter) {
    turnsGiven = 0;
    const ProgramTurn turn(countTurn);
    {
        const ReplayTurnsHeld held;
        HeadlessFixture run(".1000");
        for (int each = 0; each < 100; ++each) run.host.endFrame();
        EXPECT_EQ(turnsGiven, 0) << "a held replay gave a turn";
    }
    HeadlessFixture after(".1000");
    after.host.endFrame();
    EXPECT_EQ(turnsGiven, 1) << "the turn did not come back after the hold";
}

// The end keeps FatalError as its reason although the demo has no key left, and carries the first
// text given as its message.
TEST(HeadlessEnds, FatalErrorWithTheDemoOverEndsWithStatusOne) {
    HeadlessFixture run("");
    try {
        run.platform.fatalError("File not found", "somewhere");
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 1);
        EXPECT_EQ(end.reason, EndReason::FatalError);
        EXPECT_EQ(end.message, "File not found");
    }
}

// Idling moves the virtual clock and the sound together. At 10 ms the note of about 17 ms still
// plays; at 510 ms it is over and its one record has been taken.
TEST(HeadlessSound, SequencerIsRenderedUpToTheClock) {
    HeadlessFixture run(".");
    Sequencer& sequencer = run.platform.sequencer();
    ASSERT_TRUE(sequencer.tryAppend(NoteRecord{true, 440, 10}));  // about 17 ms
    sequencer.start();
    run.host.idle(0.01);
    EXPECT_TRUE(sequencer.status().playing);
    run.host.idle(0.5);
    EXPECT_FALSE(sequencer.status().playing);
    EXPECT_EQ(sequencer.status().recordsTaken, 1u);
    EXPECT_DOUBLE_EQ(run.host.clockSeconds(), 0.51);
}

}  // namespace
}  // namespace wendle
