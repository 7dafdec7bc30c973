// The whole program behind main: the command line, the host, the game and the files written at its end.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace wendle {

class Host;
class Platform;
class WindowHosting;
struct GameSession;
struct StateReport;

// What a run is while it goes: enough to report its state at any moment.
struct LiveRun {
    const Platform& platform;
    const GameSession& session;
    const Host& host;
    std::chrono::steady_clock::time_point started;
};

// Watches a window run from its start to its end (the browser build's test hook). Not
// told of headless runs.
class RunObserver {
public:
    virtual ~RunObserver() = default;
    // The game is about to start; the run lives until ended is called.
    virtual void started(const LiveRun& run) = 0;
    // The game has ended; the report is the one the state file is written from.
    virtual void ended(const StateReport& report) = 0;
};

// args holds the program name first, as argv does. Returns the exit status: 0 after
// endProgram, the end of a demo or the time limit, 1 after a fatal error, 2 for a bad
// command line (or a demo file that cannot be read). window opens the host and sound
// of a run without --headless; observer, if given, watches such a run.
int runApplication(const std::vector<std::string>& args, const WindowHosting& window, RunObserver* observer = nullptr);

}  // namespace wendle
