// The platform's keyboard poll, pauses on the PC clock and fatal errors, over a scripted host.
#include <gtest/gtest.h>

#include "platform/data_folder.h"
#include "platform/platform.h"
#include "platform/program_end.h"
#include "support/expect_thrown.h"
#include "support/scripted_host.h"

namespace wendle {
namespace {

using testing::ScriptedHost;

// Runs Platform over a ScriptedHost: each test scripts keys or moves the clock, calls the
// platform, then reads back the clock, the key queue, the screen or the thrown ProgramEnd. Pauses
// are measured in ticks of the length below, about 54.9 ms, or 18.2 to the second.
constexpr double PcTickSeconds = 65536.0 / 1193182.0;

// The host is declared first because members are built in declaration order and platform is
// constructed from it.
struct PlatformRig {
    ScriptedHost host;
    Platform platform{host, DataFolder(".")};
};

TEST(PlatformPoll, HandsOutTypedKeysOneAtATimeInOrder) {
    PlatformRig rig;
    rig.host.type("1");
    rig.host.type("2");
    EXPECT_EQ(rig.platform.pollKey(), "1");
    EXPECT_EQ(rig.platform.pollKey(), "2");
    EXPECT_EQ(rig.platform.pollKey(), "");
    // The poll that found no key counts too.
    EXPECT_EQ(rig.platform.polls(), 3u);
}

TEST(PlatformPause, LastsItsTicksFromTheNextTickOfThePcClock) {
    struct Case {
        int seconds;
        int ticks;
    };
    // Seconds become ticks by rounding to the nearest: 1 s is 18.2 ticks and gives 18, 3 s is 54.6
    // and gives 55, 5 s is 91.03 and gives 91.
    for (Case c : {Case{1, 18}, Case{3, 55}, Case{5, 91}}) {
        PlatformRig rig;
        rig.host.advance(0.5 * PcTickSeconds);  // half way into a tick
        rig.platform.sleepSeconds(c.seconds);
        // The pause starts at tick 0.5 but its ticks count from the next boundary, tick 1, so one
        // second ends at tick 19 and not at 18.5.
        EXPECT_NEAR(rig.host.clockSeconds(), (1 + c.ticks) * PcTickSeconds, 1e-9) << c.seconds;
    }
}

TEST(PlatformPause, AKeyPressEndsItAndStaysQueuedBehindEarlierKeys) {
    PlatformRig rig;
    rig.host.type("a");
    rig.host.pressDuringWait("b", 0.3);
    // Zero seconds sets no time limit: the wait lasts until "b" arrives at 0.3 s.
    rig.platform.sleepSeconds(0);  // the queued "a" does not end it
    EXPECT_NEAR(rig.host.clockSeconds(), 0.3, 1e-12);
    EXPECT_EQ(rig.platform.pollKey(), "a");
    EXPECT_EQ(rig.platform.pollKey(), "b");
}

TEST(PlatformFatalError, ShowsTheMessageWaitsForAKeyAndEndsWithStatusOne) {
    PlatformRig rig;
    Display& screen = rig.platform.screen();
    screen.setScreenMode(ScreenMode::Mode320x200x256);
    screen.locate(5, 3);
    rig.host.type("typed before");  // dropped: only a new key ends the wait
    rig.host.pressDuringWait("x");

    ProgramEnd end;
    try {
        rig.platform.fatalError("File not found", "c:\\old\\LVl1.LVL");
    } catch (const ProgramEnd& thrown) {
        end = thrown;
    }
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.reason, EndReason::FatalError);
    EXPECT_EQ(end.message, "File not found");

    // The expected screen is built with the same Display calls. The cursor stood at row 5, column
    // 3, so the message has to begin on a fresh line, at row 6, column 1.
    Display expected;
    expected.setScreenMode(ScreenMode::Mode320x200x256);
    expected.locate(6, 1);
    expected.printText("File not found (c:\\old\\LVl1.LVL)", true);
    expected.printText("Hit any key to return to system", false);
    EXPECT_EQ(screen.pixels(), expected.pixels());
    EXPECT_EQ(screen.cursorRow(), 7);
    // The prompt has 31 characters and no line break after it, which leaves the cursor in column
    // 32.
    EXPECT_EQ(screen.cursorColumn(), 32);
    // The key that ended the wait is not consumed by it.
    EXPECT_EQ(rig.platform.pollKey(), "x");
    EXPECT_EQ(rig.platform.pollKey(), "");
}

TEST(PlatformEnd, EndProgramSilencesTheMusicAndEndsWithStatusZero) {
    PlatformRig rig;
    rig.platform.playTune("MBL4CDEFGAB");
    // Without notes in the queue here, the empty queue checked after the end would prove nothing.
    EXPECT_GT(rig.platform.sequencer().status().queued, 0u);
    EXPECT_TRUE(testing::endsProgram([&] { rig.platform.endProgram(); }, EndReason::EndProgram, 0));
    EXPECT_EQ(rig.platform.sequencer().status().queued, 0u);
    EXPECT_FALSE(rig.platform.sequencer().status().playing);
}

}  // namespace
}  // namespace wendle
