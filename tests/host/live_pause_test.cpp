// The pause of the live hosts: what holds the game, what lets it go, how long it stood
// still; and through LiveInput, that a poll and a wait stand still with it, that keys of
// the pause never reach the game and that a demo is never paused.
#include "host/live_pause.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "demo/demo_script.h"
#include "host/live_input.h"
#include "support/case_names.h"

namespace wendle {
namespace {

using Clock = LivePause::Clock;
using std::chrono::milliseconds;

// Checks the pause first by itself, through a table of timed steps, and then through LiveInput on
// a scripted pump. Times count from this point, so no test depends on the real clock. In the
// second half the pump and the input need each other: the input runs the pump while it waits or is
// paused, and the pump asks the input how long it has stood still to work out the host's time.
// Events are stamped with the steady clock, which runs on during a pause, while waits are measured
// on the host's clock, which does not.
const Clock::time_point Start = Clock::time_point{} + milliseconds(100'000);

// One thing that happens to the pause, `at` milliseconds after Start.
struct Step {
    int at;
    std::function<void(LivePause&, Clock::time_point)> happen;
};

Step toggle(int at) {
    return {at, [](LivePause& pause, Clock::time_point now) { pause.toggle(now); }};
}
Step frame(int at) {
    return {at, [](LivePause& pause, Clock::time_point now) { pause.frameEnded(now); }};
}
// The answer tells whether the pause took the press; false means Start is left to act as an
// ordinary key. It is checked inside the step, as the end state alone would not show it.
Step padStart(int at, bool takesIt) {
    return {at, [takesIt](LivePause& pause, Clock::time_point now) { EXPECT_EQ(pause.padStart(now), takesIt); }};
}
Step focus(int at, bool focused) {
    return {at, [focused](LivePause& pause, Clock::time_point now) { pause.focusChanged(focused, now); }};
}
Step page(int at, bool held) {
    return {at, [held](LivePause& pause, Clock::time_point now) { pause.holdForPage(held, now); }};
}

// The steps must be listed in order of time, as they are run as they stand.
struct PauseCase {
    std::string name;
    bool pauseOnFocusLoss;
    std::vector<Step> steps;
    bool pausedAtEnd;
    int stoodMilliseconds;  // by 10 000 ms after Start
};

class Pauses : public ::testing::TestWithParam<PauseCase> {};

// The time stood is read at a fixed point, so a pause still open counts up to there: one begun at
// 4000 ms gives 6000 ms.
TEST_P(Pauses, HoldTheGameAndCountTheTimeItStood) {
    const PauseCase& c = GetParam();
    LivePause pause;
    pause.setPauseOnFocusLoss(c.pauseOnFocusLoss);
    for (const Step& step : c.steps) step.happen(pause, Start + milliseconds(step.at));
    EXPECT_EQ(pause.paused(), c.pausedAtEnd);
    EXPECT_EQ(pause.stood(Start + milliseconds(10'000)), milliseconds(c.stoodMilliseconds));
}

// Start pauses only shortly after a frame: with a frame at 1000 ms, a press at 1049 ms pauses and
// stands 10000 - 1049 = 8951 ms, while one at 2000 ms is left to the menu. Once paused, Start
// resumes however old the frame is. Overlapping holds count as one stretch: the player's from 1000
// to 3000 ms and the lost focus from 2000 to 4000 ms make 3000 ms, not 4000.
INSTANTIATE_TEST_SUITE_P(
    LivePause, Pauses,
    ::testing::Values(
        PauseCase{"the_same_key_resumes", true, {toggle(1000), toggle(3000)}, false, 2000},
        PauseCase{"a_pause_under_way_counts_up_to_now", true, {toggle(4000)}, true, 6000},
        PauseCase{"start_in_a_menu_keeps_its_key", true, {frame(1000), padStart(2000, false)}, false, 0},
        PauseCase{"start_during_play_pauses", true, {frame(1000), padStart(1049, true)}, true, 8951},
        PauseCase{"start_resumes_long_after_the_last_frame",
                  true,
                  {frame(1000), padStart(1010, true), padStart(5010, true)},
                  false,
                  4000},
        PauseCase{"start_resumes_the_pause_key", true, {toggle(1000), padStart(2000, true)}, false, 1000},
        PauseCase{"focus_lost_holds_until_it_comes_back", true, {focus(1000, false), focus(2500, true)}, false, 1500},
        PauseCase{"focus_lost_holds_nothing_when_not_wanted", false, {focus(1000, false)}, false, 0},
        PauseCase{"the_page_holds_while_its_question_is_open", true, {page(1000, true), page(1200, false)}, false, 200},
        PauseCase{"holds_that_overlap_count_once",
                  true,
                  {toggle(1000), focus(2000, false), toggle(3000), focus(4000, true)},
                  false,
                  3000},
        PauseCase{"the_focus_back_leaves_the_players_pause",
                  true,
                  {focus(1000, false), toggle(2000), focus(3000, true)},
                  true,
                  9000}),
    [](const auto& info) { return testing::caseName(info.param.name, info.index); });

// One release ends all three holds, and the count stops with it: a reading 8.5 s later still gives
// 500 ms.
TEST(LivePause, ReleaseLetsGoOfEveryHold) {
    LivePause pause;
    pause.toggle(Start);
    pause.focusChanged(false, Start);
    pause.holdForPage(true, Start);
    pause.release(Start + milliseconds(500));
    EXPECT_FALSE(pause.paused());
    EXPECT_EQ(pause.stood(Start + milliseconds(9000)), milliseconds(500));
}

// A host on a virtual clock that leaves out the time paused, as the window's does; each
// pump moves the steady clock on by the slice and runs the next scripted event.
class PausingPump : public EventPump {
public:
    void pump(Clock::duration wait) override {
        ++pumps;
        // The clock moves before the event runs, so an event in the nth pump is stamped at the end
        // of the nth slice.
        steady += wait;
        if (next < events.size()) events[next++]();
    }
    // While a pause is on, the steady time and the time stood grow alike, so this value stays put.
    Clock::time_point now() const override { return steady - input->stood(steady); }
    // Must be set before now() is first called, which reads the time stood through it.
    LiveInput* input = nullptr;
    Clock::time_point steady = Start;
    std::vector<std::function<void()>> events;
    std::size_t next = 0;
    int pumps = 0;
};

struct PauseRig {
    // The input takes a reference to the pump, so the pump can be given its pointer back only in
    // the body, once both exist. The two point at each other, so a rig must stay where it was
    // built.
    explicit PauseRig(std::optional<DemoPlayer> demo = std::nullopt)
        : input(std::move(demo), nullptr, pump, milliseconds(10)) {
        pump.input = &input;
    }
    void press(int id, std::string keystroke) {
        input.keyboard().press(id, std::move(keystroke), pump.steady);
        // Follows each key press, as a live host does after handling an event.
        input.afterEvent();
    }
    std::function<void()> pressing(int id, std::string keystroke) {
        return [this, id, keystroke] { press(id, keystroke); };
    }
    // Reads the steady clock when the event runs, not when the script is put together, so the
    // toggle gets the time of its own pump.
    std::function<void()> togglingPause() {
        return [this] { input.togglePause(pump.steady); };
    }
    // Declared before the input, which is constructed with a reference to it.
    PausingPump pump;
    LiveInput input;
};

// The poll keeps pumping until the fourth event lifts the pause, then finds nothing: p from before
// the pause and q from during it are both gone. The key pressed afterwards arrives as usual.
TEST(LiveInput, APollStandsStillWhilePausedAndKeysOfThePauseNeverReachTheGame) {
    PauseRig rig;
    rig.press(1, "p");  // typed before the pause: dropped with the pause
    rig.input.togglePause(rig.pump.steady);
    rig.pump.events = {[] {}, rig.pressing(2, "q"), [] {}, rig.togglingPause()};
    EXPECT_EQ(rig.input.takeKeystroke(), std::nullopt);
    EXPECT_EQ(rig.pump.pumps, 4);
    EXPECT_FALSE(rig.input.paused());
    rig.press(3, "a");
    EXPECT_EQ(rig.input.takeKeystroke(), "a");
}

// The key that goes on and the next key can come in one batch of events.
TEST(LiveInput, AKeyPressedRightAfterGoingOnReachesTheGame) {
    PauseRig rig;
    rig.input.togglePause(rig.pump.steady);
    rig.pump.events = {[&rig] {
        rig.press(1, "x");
        rig.input.togglePause(rig.pump.steady);
        rig.press(2, "y");
    }};
    EXPECT_EQ(rig.input.takeKeystroke(), "y");
    EXPECT_EQ(rig.input.takeKeystroke(), std::nullopt);
}

// The pause starts at the end of slice 2, at 20 ms, and ends at the end of slice 50, at 500 ms, so
// it stands 480 ms. The 80 ms still owed follow it, which makes 580 ms on the steady clock for a
// wait of 100 ms.
TEST(LiveInput, ATimedWaitLeavesThePauseOut) {
    PauseRig rig;
    // Paused for the 2nd to the 50th slice of a wait of 10 slices.
    rig.pump.events.resize(50, [] {});
    rig.pump.events[1] = rig.togglingPause();
    rig.pump.events[49] = rig.togglingPause();
    const Clock::time_point before = rig.pump.now();
    rig.input.idle(0.1);
    EXPECT_EQ(rig.pump.now() - before, milliseconds(100));
    EXPECT_EQ(rig.pump.steady - Start, milliseconds(100) + milliseconds(480));
}

// The empty fourth event gives the wait a pump after the pause in which x could wrongly end it.
// Five pumps show that it went on to y.
TEST(LiveInput, AKeyOfThePauseDoesNotEndAWaitForAKey) {
    PauseRig rig;
    rig.pump.events = {rig.togglingPause(), rig.pressing(1, "x"), rig.togglingPause(), [] {}, rig.pressing(2, "y")};
    rig.input.waitForKeyPress(-1);
    EXPECT_EQ(rig.pump.pumps, 5);
    EXPECT_EQ(rig.input.takeKeystroke(), "y");
}

// Disallowing pauses also lifts the one under way. Toggles and lost focus then do nothing, so the
// poll for e returns without pumping, and a toggle works again once pauses are allowed.
TEST(LiveInput, NothingPausesWhilePausesAreNotAllowed) {
    PauseRig rig;
    rig.input.togglePause(rig.pump.steady);
    rig.input.allowPause(false, rig.pump.steady);
    EXPECT_FALSE(rig.input.paused());
    rig.input.togglePause(rig.pump.steady);
    rig.input.focusChanged(false, rig.pump.steady);
    EXPECT_FALSE(rig.input.paused());
    rig.press(1, "e");
    EXPECT_EQ(rig.input.takeKeystroke(), "e");
    rig.input.allowPause(true, rig.pump.steady);
    rig.input.togglePause(rig.pump.steady);
    EXPECT_TRUE(rig.input.paused());
}

// Each way to pause is tried while the demo plays, and Start is not taken either. The zero at the
// end, read after the last demo key, shows that none of the tries was kept to take hold later.
TEST(LiveInput, ADemoIsNeverPaused) {
    PauseRig rig(DemoPlayer(parseDemo("x y", "demo")));
    rig.input.togglePause(rig.pump.steady);
    rig.input.focusChanged(false, rig.pump.steady);
    rig.input.holdForPage(true, rig.pump.steady);
    EXPECT_FALSE(rig.input.padStart(rig.pump.steady));
    EXPECT_FALSE(rig.input.paused());
    EXPECT_EQ(rig.input.takeKeystroke(), "x");
    EXPECT_EQ(rig.input.takeKeystroke(), "y");
    EXPECT_EQ(rig.pump.pumps, 0);
    EXPECT_EQ(rig.input.stood(rig.pump.steady + milliseconds(1000)), Clock::duration::zero());
}

}  // namespace
}  // namespace wendle
