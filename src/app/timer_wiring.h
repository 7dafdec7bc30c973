// The run timer as a run wires it: on with --timer (or the window's setting, or its key),
// its bests kept in a window run's state folder or where --bests says, and handed to the
// window's overlay and the state.
#pragma once

#include "app/run_timer.h"
#include "host/window_hosting.h"

namespace wendle {

struct CommandLine;
struct SharedLevelStatus;

class TimerWiring {
public:
    // store: where the bests are kept; none keeps none (the page keeps its own).
    // assisted: the run's times are never bests. shared: a shared level's run, which keeps
    // no bests (its cells are not the level's) and takes its proof's frame as the par.
    TimerWiring(const CommandLine& line, const RunLog& log, std::unique_ptr<BestsStore> store, bool assisted,
                const SharedLevelStatus* shared);

    // Gives the window the timer's lines, and notes when the player turns it on.
    void attach(WindowOptions& options);
    // Keeps what the run completed since the last look.
    void update() { timer_.update(); }
    // The timer for the state: none unless it was on at some time in the run.
    const RunTimer* forState() const { return on_ ? &timer_ : nullptr; }
    const RunTimer& timer() const { return timer_; }
    // Where a beaten best's keys come from (see RunTimer::keepRunsFrom).
    void keepRunsFrom(RunTimer::CompletionCode codeOf) { timer_.keepRunsFrom(std::move(codeOf)); }

private:
    RunTimer timer_;
    bool on_;
};

}  // namespace wendle
