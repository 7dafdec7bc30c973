// SIGTERM and SIGINT in a headless run: noted by the watch, ending the run at the host's next turn.
#include "host/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "host/headless/headless_host.h"
#include "platform/platform.h"
#include "platform/program_end.h"

namespace wendle {
namespace {

// A headless platform whose demo would keep it going: only the signal can end it.
struct WatchedRun {
    // Declared before the host, which keeps a pointer to it: the watch is built first and
    // destroyed last.
    StopSignalWatch watch;
    HeadlessHost host{HeadlessOptions{}, DemoPlayer{parseDemo("k .1000 m .1000", "t.demo")}, nullptr, nullptr, &watch};
    Platform platform{host, DataFolder("/nonexistent")};
};

// One way for a program to give the host its turn, with a name for failure messages.
struct Entry {
    const char* name;
    std::function<void(WatchedRun&)> enter;
};

// In the timed pause the demo's "k" would end the wait at once, so that entry also shows that the
// signal comes before a key.
const Entry Entries[] = {
    {"poll", [](WatchedRun& run) { run.platform.pollKey(); }},
    {"timed pause with a key next", [](WatchedRun& run) { run.platform.sleepSeconds(1); }},
    {"pause until a key", [](WatchedRun& run) { run.platform.sleepSeconds(0); }},
    {"music wait", [](WatchedRun& run) { run.host.idle(0.5); }},
    {"frame end", [](WatchedRun& run) { run.platform.endFrame(); }},
    {"service during drawing", [](WatchedRun& run) { run.platform.service(); }},
};

const int Signals[] = {SIGTERM, SIGINT};

// Runs one entry, returning how the program ended; nullopt when it went on.
std::optional<ProgramEnd> endOf(WatchedRun& run, const Entry& entry) {
    try {
        entry.enter(run);
    } catch (const ProgramEnd& end) {
        return end;
    }
    return std::nullopt;
}

TEST(StopSignals, EveryTurnOfTheHostEndsTheRunAsEndProgramDoes) {
    for (int signal : Signals) {
        for (const Entry& entry : Entries) {
            // Each pair needs a new run. The watch gives a signal back its default action once it
            // has arrived, so raising it again under the same watch would kill the test process.
            WatchedRun run;
            // raise returns only after the handler has run, so the request can be checked straight
            // away.
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_TRUE(run.watch.requested());
            const std::optional<ProgramEnd> end = endOf(run, entry);
            if (!end) {
                ADD_FAILURE() << entry.name << " went on after signal " << signal;
                // Moves on to the next entry instead of leaving the test, so one failure does not
                // hide the others.
                continue;
            }
            EXPECT_EQ(end->status, 0) << entry.name;
            EXPECT_EQ(end->reason, EndReason::EndProgram) << entry.name;
        }
    }
}

TEST(StopSignals, WithoutASignalTheRunGoesOn) {
    for (const Entry& entry : Entries) {
        // The same entries without a signal, which shows that the ends seen above come from the
        // signal and not from the demo or the entry itself.
        WatchedRun run;
        EXPECT_FALSE(endOf(run, entry).has_value()) << entry.name;
        EXPECT_FALSE(run.watch.requested());
    }
}

TEST(StopSignals, TheFirstSignalGivesTheNextOneItsDefaultAction) {
    for (int signal : Signals) {
        StopSignalWatch watch;
        ASSERT_EQ(std::raise(signal), 0);
        struct sigaction now {};
        // With a null new action this call only reads the current one and changes nothing.
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << signal;
    }
}

// Does nothing; the test only compares its address.
extern "C" void sentinelHandler(int) {}

TEST(StopSignals, TheWatchPutsBackTheHandlersItFoundAndForgetsItsRequest) {
    struct sigaction sentinel {};
    sentinel.sa_handler = sentinelHandler;
    sigemptyset(&sentinel.sa_mask);
    struct sigaction before[2]{};
    // Installs the sentinel for both signals and keeps the handlers that were there, to be put
    // back at the end.
    for (int i = 0; i < 2; ++i) ASSERT_EQ(sigaction(Signals[i], &sentinel, &before[i]), 0);
    {
        // The inner scope ends the watch's life, and with it its hold on the handlers, before they
        // are looked at.
        StopSignalWatch watch;
        std::raise(SIGTERM);
        EXPECT_TRUE(watch.requested());
    }
    for (int i = 0; i < 2; ++i) {
        struct sigaction now {};
        // One call reads the handler the watch left behind and restores the one from before the
        // test.
        ASSERT_EQ(sigaction(Signals[i], &before[i], &now), 0);
        EXPECT_EQ(now.sa_handler, sentinelHandler) << Signals[i];
    }
    // A request noted by the earlier watch must not stop a later run.
    StopSignalWatch next;
    EXPECT_FALSE(next.requested());
}

TEST(StopSignals, AHostWithoutAWatchIgnoresARequest) {
    StopSignalWatch watch;
    // The host is not told of the watch. The watch still catches the signal, so the process
    // survives, and the poll gives its key as usual.
    HeadlessHost host(HeadlessOptions{}, DemoPlayer{parseDemo("k", "t.demo")});
    Platform platform(host, DataFolder("/nonexistent"));
    std::raise(SIGINT);
    EXPECT_EQ(platform.pollKey(), "k");
}

}  // namespace
}  // namespace wendle
