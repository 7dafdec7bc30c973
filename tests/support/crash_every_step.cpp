// Crashing a write at every step in turn, for the tests of every writer.
#include "support/crash_every_step.h"

#include <gtest/gtest.h>

#include <string>

namespace wendle::testing {

void crashAtEveryStep(const CrashFileSystem& before, const std::function<void(CrashFileSystem&)>& write,
                      const std::function<void(const CrashFileSystem& after, bool returned)>& check) {
    // This run has no crash set and only counts. The copy takes over the step counter too, so
    // `before` must come with no steps taken, as put leaves it.
    CrashFileSystem counting = before;
    write(counting);
    const int steps = counting.steps();
    ASSERT_GT(steps, 0);
    // The last round sets a step the write never reaches, so the write returns and the crash is
    // made by hand below.
    for (int step = 1; step <= steps + 1; ++step) {
        SCOPED_TRACE(step <= steps ? "a crash at step " + std::to_string(step) + " of " + std::to_string(steps)
                                   : "a crash after the write returned");
        CrashFileSystem files = before;
        files.crashAtStep(step);
        bool returned = false;
        try {
            write(files);
            returned = true;
        } catch (const Crash&) {}
        if (returned) files.crash();
        // The write must take the same steps on every run, or a crash would miss its step.
        ASSERT_EQ(returned, step > steps);
        check(files, returned);
    }
}

}  // namespace wendle::testing
