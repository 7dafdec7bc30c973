// The live hosts' shared keyboard and waits, driven through a scripted event pump: what
// a wait ends on, what it leaves queued, what a recording makes of it, and the demo's
// hand-over to the keyboard.
#include "host/live_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "demo/demo_recorder.h"
#include "demo/demo_script.h"

namespace wendle {
namespace {

using Clock = LiveInput::Clock;
using std::chrono::milliseconds;

// Each pump runs the next scripted event (or nothing once they are used up), and keys
// the host still held when the wait began arrive through takePending.
class ScriptedPump : public EventPump {
public:
    void pump(Clock::duration) override {
        ++pumps;
        if (next < events.size()) events[next++]();
    }
    void takePending() override {
        for (auto& event : pending) event();
        pending.clear();
    }
    std::vector<std::function<void()>> events;
    std::vector<std::function<void()>> pending;
    std::size_t next = 0;
    int pumps = 0;
};

struct Rig {
    explicit Rig(std::optional<DemoPlayer> demo = std::nullopt, DemoRecorder* recorder = nullptr)
        : input(std::move(demo), recorder, pump, milliseconds(1)) {}
    void press(int id, std::optional<std::string> keystroke) {
        input.keyboard().press(id, std::move(keystroke), Clock::now());
        input.afterEvent();
    }
    ScriptedPump pump;
    LiveInput input;
};

TEST(KeyboardCore, HoldsFifteenKeystrokesInOrderAndDropsTheRest) {
    KeyboardCore core;
    for (int i = 0; i < 20; ++i) core.press(i, std::string(1, static_cast<char>('a' + i)), Clock::now());
    EXPECT_EQ(core.keystrokesGiven(), 20u);
    std::string taken;
    while (auto key = core.take()) taken += *key;
    EXPECT_EQ(taken, "abcdefghijklmno");
}

TEST(KeyboardCore, RepeatsTheHeldKeysTypedCharacterAndSignalsEachRepeat) {
    KeyboardCore core;
    const Clock::time_point start = Clock::now();
    core.press(7, std::nullopt, start);  // its character comes with text input
    core.typed(7, "Q");
    core.clearPressSignal();
    core.tick(start + milliseconds(250));
    EXPECT_TRUE(core.pressSignalled());
    EXPECT_EQ(core.take(), "Q");
    EXPECT_EQ(core.take(), "Q");
    EXPECT_EQ(core.take(), std::nullopt);
}

TEST(LiveInput, AKeyPressEndsAnUntimedWaitAndStaysForThePoll) {
    Rig rig;
    rig.pump.events = {[] {}, [&rig] { rig.press(1, "p"); }};
    rig.input.waitForKeyPress(-1);
    EXPECT_EQ(rig.pump.pumps, 2);
    EXPECT_EQ(rig.input.takeKeystroke(), "p");
}

TEST(LiveInput, KeysWaitingBeforeTheWaitDoNotEndIt) {
    Rig rig;
    rig.press(1, "a");                                   // already queued
    rig.pump.pending = {[&rig] { rig.press(2, "b"); }};  // still in the host's own queue
    rig.pump.events = {[] {}, [] {}, [&rig] { rig.press(3, "c"); }};
    rig.input.waitForKeyPress(-1);
    EXPECT_EQ(rig.pump.pumps, 3);
    EXPECT_EQ(rig.input.takeKeystroke(), "a");
    EXPECT_EQ(rig.input.takeKeystroke(), "b");
    EXPECT_EQ(rig.input.takeKeystroke(), "c");
}

TEST(LiveInput, ATimedWaitWithoutAPressRunsItsTime) {
    Rig rig;
    const auto start = Clock::now();
    rig.input.waitForKeyPress(0.02);
    EXPECT_GE(Clock::now() - start, milliseconds(20));
    EXPECT_GT(rig.pump.pumps, 0);
}

// A host on a clock of its own, which leaves out the time it stood still (a hidden page):
// each pump moves it on by the slice asked for, and one pump stands still a while in real time.
class StandingStillPump : public EventPump {
public:
    void pump(Clock::duration wait) override {
        ++pumps;
        if (pumps == StandsStillAt) {
            std::this_thread::sleep_for(milliseconds(30));  // hidden: the host's clock stays
        } else {
            clock += wait;
        }
    }
    Clock::time_point now() const override { return clock; }
    static constexpr int StandsStillAt = 3;
    Clock::time_point clock = Clock::now();
    int pumps = 0;
};

TEST(LiveInput, AWaitRunsOnTheHostsClockAndGoesOnWhereItStood) {
    StandingStillPump pump;
    LiveInput input(std::nullopt, nullptr, pump, milliseconds(1));
    const Clock::time_point start = pump.clock;
    input.idle(0.01);
    // Ten slices of the host's time, plus the one it stood still in; none lost or added.
    EXPECT_EQ(pump.pumps, 11);
    EXPECT_EQ(pump.clock - start, milliseconds(10));
}

TEST(LiveInput, APressThatQueuesNothingIsRecordedAsAShiftPress) {
    DemoRecorder recorder;
    Rig rig(std::nullopt, &recorder);
    rig.pump.events = {[&rig] { rig.press(42, std::nullopt); }};
    rig.input.waitForKeyPress(-1);
    EXPECT_EQ(rig.input.takeKeystroke(), std::nullopt);
    ASSERT_EQ(recorder.steps().size(), 2u);
    EXPECT_EQ(recorder.steps()[0].kind, DemoStep::Kind::Shift);
}

TEST(LiveInput, TheDemoGivesTheKeysWhileItLastsThenTheKeyboard) {
    Rig rig(DemoPlayer(parseDemo("x . y", "demo")));
    rig.press(1, "k");  // typed during the demo: dropped
    EXPECT_EQ(rig.input.takeKeystroke(), "x");
    EXPECT_EQ(rig.input.takeKeystroke(), std::nullopt);
    EXPECT_EQ(rig.input.takeKeystroke(), "y");
    EXPECT_FALSE(rig.input.demoPlaying());
    EXPECT_EQ(rig.input.takeKeystroke(), std::nullopt);
    rig.press(1, "k");
    EXPECT_EQ(rig.input.takeKeystroke(), "k");
}

TEST(LiveInput, ClearingDropsQueuedKeysAndTheDemoKeyThatEndedAWait) {
    Rig rig(DemoPlayer(parseDemo("a b", "demo")));
    rig.input.waitForKeyPress(-1);  // ended by "a", which waits for its poll
    rig.input.clearKeystrokes();
    EXPECT_EQ(rig.input.takeKeystroke(), "b");
    EXPECT_EQ(rig.pump.pumps, 0);  // a demo's wait never waits on the host
}

}  // namespace
}  // namespace wendle
